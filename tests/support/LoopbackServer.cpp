#include "tests/support/LoopbackServer.h"

#include <gtest/gtest.h>

#include <chrono>

namespace testsupport {

LoopbackServer::LoopbackServer() {
    // Without TCP_NODELAY every kept-alive answer waits for the delayed ACK.
    server_.set_tcp_nodelay(true);
    port_ = server_.bind_to_any_port("127.0.0.1");
    if (port_ <= 0) return;
    thread_ = std::thread([this] { server_.listen_after_bind(); });
    // stop() is ignored until the accept loop runs, so wait for it here (at
    // most five seconds: a listener that never starts fails the test).
    for (int i = 0; i < 5000 && !server_.is_running(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    if (!server_.is_running()) ADD_FAILURE() << "the loopback server on port " << port_ << " did not start";
}

LoopbackServer::~LoopbackServer() {
    if (!thread_.joinable()) return;
    server_.stop();
    thread_.join();
}

std::string LoopbackServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace testsupport
