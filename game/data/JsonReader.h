#pragma once

#include <rapidjson/document.h>

#include <optional>
#include <string>

// One JSON document read from outside text (a server answer, a stored record).
// The text is parsed iteratively, so however deep it nests it cannot exhaust
// the stack. Every read checks the type first: a member of another type reads
// as absent, and a document that is not an object has no members.
class JsonReader {
public:
    // False when the text is not JSON.
    bool parse(const std::string& text);
    bool has(const char* key) const;
    std::optional<std::string> string(const char* key) const;
    std::optional<int> integer(const char* key) const;
    // True only for the JSON literal true.
    bool isTrue(const char* key) const;

private:
    const rapidjson::Value* member(const char* key) const;

    rapidjson::Document document_;
};
