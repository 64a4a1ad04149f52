#pragma once

#include <fstream>
#include <mutex>
#include <string>

namespace promoserver {

// Appends one line per request (its path and query as received) to a file,
// flushed at once so a test can read it while the server runs. Without a file
// nothing is written.
class RequestLog {
public:
    // False when the file cannot be opened.
    bool open(const std::string& path);
    void append(const std::string& line);

private:
    std::mutex mutex_;
    std::ofstream out_;
};

}  // namespace promoserver
