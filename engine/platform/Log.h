#pragma once

#include <string>
#include <vector>

namespace engine {

// Printf-style log lines. Every line goes to stderr (logcat on a phone); while a
// capture is active the formatted lines (without a trailing newline) are also
// kept so tests can assert on them. Only the main thread logs while capturing.
class Log {
public:
    static void print(const char* format, ...) __attribute__((format(printf, 1, 2)));

    static void startCapture();
    static void stopCapture();
    static const std::vector<std::string>& captured();
    // True when a captured line contains `text`.
    static bool contains(const std::string& text);
    // A call made against its contract: logs "misuse: " and the fixed text,
    // which names the call, and stops at an assert in debug builds so the
    // mistake shows where it is made. Release builds carry on after the line.
    static void misuse(const char* text);
    // Silences stderr output (captured lines are still kept); used by noisy tests.
    static void setQuiet(bool quiet);
};

}  // namespace engine
