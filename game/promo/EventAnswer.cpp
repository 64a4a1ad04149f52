/*
 * Turns the event description body into optional fields, passing the numeric ones through a
 * clamping decimal reader so that a missing key stays distinct from 0.
 */
#include "game/promo/EventAnswer.h"

#include <climits>
#include <cstdlib>

#include "game/data/JsonReader.h"

namespace {
std::optional<int> decimal(const JsonReader& reader, const char* key) {
    std::optional<std::string> text = reader.string(key);
    if (!text) return std::nullopt;
    return EventAnswer::toInt(*text);
}
}  // namespace

int EventAnswer::toInt(const std::string& text) {
    // strtoll itself stops at the long long limits, so even longer numbers reach the clamps below:
    // "3000000000" gives 2147483647, and "12abc" gives 12.
    const long long value = std::strtoll(text.c_str(), nullptr, 10);
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

EventAnswer EventAnswer::parse(const std::string& body) {
    EventAnswer answer;
    JsonReader reader;
    answer.parsed = reader.parse(body);
    if (!answer.parsed) return answer;
    answer.id = decimal(reader, "id");
    answer.banner = reader.string("banner");
    answer.linkEvent = reader.string("linkEvent");
    answer.name = reader.string("name");
    answer.typeEvent = decimal(reader, "typeEvent");
    answer.reward = decimal(reader, "reward");
    answer.package = reader.string("package");
    return answer;
}
