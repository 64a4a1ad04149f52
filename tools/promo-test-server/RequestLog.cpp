/*
 * Writes request lines under one mutex, so lines from concurrent request threads do not mix;
 * append() quietly does nothing unless a file is open.
 */
#include "tools/promo-test-server/RequestLog.h"

namespace promoserver {

bool RequestLog::open(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    out_.open(path, std::ios::out | std::ios::app);
    return out_.is_open();
}

void RequestLog::append(const std::string& line) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!out_.is_open()) return;
    out_ << line << '\n';
    out_.flush();
}

}  // namespace promoserver
