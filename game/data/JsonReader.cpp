/*
 * Parses text into a RapidJSON document and answers typed lookups, all through member, which
 * yields null before a read could touch a failed parse or a non-object.
 */
#include "game/data/JsonReader.h"

bool JsonReader::parse(const std::string& text) {
    document_.Parse<rapidjson::kParseIterativeFlag>(text.c_str(), text.size());
    return !document_.HasParseError();
}

const rapidjson::Value* JsonReader::member(const char* key) const {
    if (document_.HasParseError() || !document_.IsObject()) return nullptr;
    auto found = document_.FindMember(key);
    return found == document_.MemberEnd() ? nullptr : &found->value;
}

bool JsonReader::has(const char* key) const { return member(key) != nullptr; }

std::optional<std::string> JsonReader::string(const char* key) const {
    const rapidjson::Value* value = member(key);
    if (!value || !value->IsString()) return std::nullopt;
    // Built with the stored length, so an escaped NUL inside the text does not cut it.
    return std::string(value->GetString(), value->GetStringLength());
}

// IsInt holds only for whole numbers that fit 32 bits, so 3000000000 or 1.0 reads as absent.
std::optional<int> JsonReader::integer(const char* key) const {
    const rapidjson::Value* value = member(key);
    if (!value || !value->IsInt()) return std::nullopt;
    return value->GetInt();
}

bool JsonReader::isTrue(const char* key) const {
    const rapidjson::Value* value = member(key);
    return value && value->IsTrue();
}
