#pragma once

#include <optional>
#include <string>

// The event description answer: every value comes as a string, numbers as
// decimal text. A member that is absent or not a string stays empty.
struct EventAnswer {
    bool parsed = false;
    std::optional<int> id;
    std::optional<std::string> banner;
    std::optional<std::string> linkEvent;
    std::optional<std::string> name;
    std::optional<int> typeEvent;
    std::optional<int> reward;
    std::optional<std::string> package;

    static EventAnswer parse(const std::string& body);
    // Leading blanks, an optional sign, then digits, as the C library reads an
    // integer; no digits give 0, and a value beyond int is held at its limit.
    static int toInt(const std::string& text);
};
