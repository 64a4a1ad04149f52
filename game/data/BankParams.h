#pragma once

#include <rapidjson/document.h>

#include <cstddef>
#include <vector>

// A question bank's parameter file: a JSON array with the row count of each
// of the bank's tables.
class BankParams {
public:
    // Parses `bytes` into `doc` without recursion, so a deeply nested file
    // cannot exhaust the stack; true when the bytes are JSON.
    static bool parse(rapidjson::Document& doc, const char* bytes, size_t length);
    // The first `limit` counts of an array document, each logged as
    // "level %d has %d"; an entry that is not an integer counts 0 and is
    // logged. Empty (with a log line) when the document is not an array.
    static std::vector<int> counts(const rapidjson::Document& doc, size_t limit);
};
