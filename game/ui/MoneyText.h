#pragma once

#include <string>

// Money as the player reads it: decimal digits with a comma between every
// group of three counted from the right (150000 -> "150,000").
class MoneyText {
public:
    static std::string format(long long amount);
    // `format` with its one %s filled by the amount as money text.
    static std::string fill(const char* format, long long amount);
};
