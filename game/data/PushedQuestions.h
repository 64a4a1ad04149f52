#pragma once

#include <array>
#include <string>
#include <vector>

// Reads a pushed-question document: {"arr": [[question, A, B, C, D, right], ...]}.
// Elements that are not six values of the right types, or whose right answer
// is not 1..4, are skipped with a log line; the rest keep their order. A text
// that does not parse, or has no "arr" array, yields nothing.
class PushedQuestions {
public:
    struct Entry {
        std::array<std::string, 5> texts;
        int trueAns = 0;
    };

    static std::vector<Entry> parse(const std::string& json);
};
