#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plugins {

// What the simulated-platform overlay shows: a title, a line of text and up to
// three buttons, each running its action when tapped.
struct OverlayPanel {
    struct Choice {
        std::string title;
        std::function<void()> action;
    };

    static constexpr size_t kMaxChoices = 3;

    std::string title;
    std::string text;
    std::vector<Choice> choices;
};

}  // namespace plugins
