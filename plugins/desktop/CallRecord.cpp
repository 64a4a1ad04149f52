/*
 * Keeps each call in two forms, appended and cleared together: the parts, searched by lastArgs,
 * and the joined line, compared whole by count and contains.
 */
#include "plugins/desktop/CallRecord.h"

#include <algorithm>

namespace plugins {

void CallRecord::add(const std::string& method, const std::vector<std::string>& args) {
    calls_.push_back({method, args});
    std::string line = method;
    // The arguments {"a b"} and {"a", "b"} give the same line, so only calls_ tells them apart.
    for (const std::string& arg : args) line += " " + arg;
    lines_.push_back(line);
}

bool CallRecord::contains(const std::string& line) const { return count(line) > 0; }

size_t CallRecord::count(const std::string& line) const {
    return static_cast<size_t>(std::count(lines_.begin(), lines_.end(), line));
}

std::vector<std::string> CallRecord::lastArgs(const std::string& method) const {
    // Searches from the newest call backwards. An empty result can also mean that the last call
    // had no arguments.
    auto found =
        std::find_if(calls_.rbegin(), calls_.rend(), [&method](const Call& c) { return c.method == method; });
    return found == calls_.rend() ? std::vector<std::string>() : found->args;
}

void CallRecord::clear() {
    calls_.clear();
    lines_.clear();
}

}  // namespace plugins
