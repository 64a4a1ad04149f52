/*
 * Formats each message, then writes it to stderr and, during a capture, stores it. One
 * mutex-guarded state holds both switches and the captured lines, so quiet mode and capturing work
 * independently.
 */
#include "engine/platform/Log.h"

#include <cassert>
#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {

namespace {
struct LogState {
    std::mutex mutex;
    bool capturing = false;
    bool quiet = false;
    std::vector<std::string> lines;
};

LogState& state() {
    // Deliberately never freed, so code that logs during static destruction still finds a live
    // state.
    static LogState* s = new LogState();
    return *s;
}
}  // namespace

void Log::misuse(const char* text) {
    // Passed as an argument, so a percent sign in the text is not taken for a format directive.
    print("misuse: %s", text);
    assert(!"misuse of the engine's API (see the line above)");
}

void Log::print(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    // The first pass only measures. It works on a copy because vsnprintf uses up the argument
    // list, which the second pass needs intact.
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        // The extra byte is for the terminator, which lands on the string's own.
        std::vsnprintf(line.data(), line.size() + 1, format, args);
    }
    va_end(args);

    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.quiet) {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
    if (s.capturing) {
        s.lines.push_back(line);
    }
}

void Log::startCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.capturing = true;
    // Each capture starts empty, even when one was already running.
    s.lines.clear();
}

void Log::stopCapture() {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.capturing = false;
    s.lines.clear();
}

const std::vector<std::string>& Log::captured() { return state().lines; }

bool Log::contains(const std::string& text) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    for (const std::string& line : s.lines) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}

void Log::setQuiet(bool quiet) {
    LogState& s = state();
    std::lock_guard<std::mutex> lock(s.mutex);
    s.quiet = quiet;
}

}  // namespace engine
