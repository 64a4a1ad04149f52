#pragma once

#include <string>

namespace plugins {

// One share request: the message text, the title, an image file (a full path,
// or empty) and a link (or empty).
struct ShareInfo {
    std::string text;
    std::string title;
    std::string image;
    std::string link;
};

}  // namespace plugins
