#pragma once

#include <httplib.h>

#include <string>
#include <thread>

namespace testsupport {

// A cpp-httplib server on 127.0.0.1 at a free port, listening on its own thread
// from construction until destruction. Tests add handlers through server()
// before sending requests.
class LoopbackServer {
public:
    LoopbackServer();
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    httplib::Server& server() { return server_; }
    int port() const { return port_; }
    // "http://127.0.0.1:<port>" followed by `path`.
    std::string url(const std::string& path) const;

private:
    httplib::Server server_;
    int port_ = -1;
    std::thread thread_;
};

}  // namespace testsupport
