/*
 * Turns amounts of money into text with comma groups.
 */
#include "game/ui/MoneyText.h"

#include <cstdio>

std::string MoneyText::format(long long amount) {
    // Amounts are never negative in play; a negative one keeps its digits only.
    const unsigned long long magnitude =
        amount < 0 ? 0ULL - static_cast<unsigned long long>(amount) : static_cast<unsigned long long>(amount);
    // Negated as unsigned above, since the lowest long long has no positive counterpart.
    std::string digits = std::to_string(magnitude);
    std::string out;
    const size_t n = digits.size();
    for (size_t i = 0; i < n; ++i) {
        // For 150000, n is 6 and the comma goes in at i = 3.
        if (i > 0 && (n - i) % 3 == 0) out.push_back(',');
        out.push_back(digits[i]);
    }
    return out;
}

std::string MoneyText::fill(const char* format, long long amount) {
    char text[256];
    // Text beyond 255 characters is cut off.
    std::snprintf(text, sizeof text, format, MoneyText::format(amount).c_str());
    return text;
}
