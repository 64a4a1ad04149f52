#pragma once

#include <string>

namespace testsupport {

// A TCP port on 127.0.0.1 that takes connections (the kernel completes them
// into the listen backlog) but never reads or answers: a server that hangs.
// Once destroyed the port is closed again, so connecting to it is refused.
class SilentPort {
public:
    SilentPort();
    ~SilentPort();
    SilentPort(const SilentPort&) = delete;
    SilentPort& operator=(const SilentPort&) = delete;

    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path) const;

private:
    int socket_ = -1;
    int port_ = -1;
};

}  // namespace testsupport
