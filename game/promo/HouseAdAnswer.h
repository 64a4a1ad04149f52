#pragma once

#include <optional>
#include <string>

// The house-ad answer (cmd 1): which sibling app to advertise, its picture and
// its store link. Each member is present only when the body held it as a string.
struct HouseAdAnswer {
    bool parsed = false;
    std::optional<std::string> id;
    std::optional<std::string> uniqueId;
    std::optional<std::string> linkImage;
    std::optional<std::string> linkApk;

    static HouseAdAnswer parse(const std::string& body);
};
