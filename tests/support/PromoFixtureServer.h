#pragma once

#include <string>
#include <thread>
#include <vector>

#include "tools/promo-test-server/FixtureFolder.h"
#include "tools/promo-test-server/PromoServer.h"
#include "tools/promo-test-server/RequestLog.h"

namespace testsupport {

// The promotion test server in the test's process, on a free loopback port,
// serving a fixture folder of the test's own that starts as a copy of the
// default set. Requests are recorded in the order they arrive.
class PromoFixtureServer {
public:
    // `folder` is created and filled with the default fixtures.
    explicit PromoFixtureServer(const std::string& folder);
    ~PromoFixtureServer();
    PromoFixtureServer(const PromoFixtureServer&) = delete;
    PromoFixtureServer& operator=(const PromoFixtureServer&) = delete;

    // Replaces (or adds) one fixture file.
    void write(const std::string& name, const std::string& content);
    promoserver::PromoServer& server() { return server_; }
    std::string baseUrl() const { return server_.baseUrl(); }
    // Path and query of every request so far.
    std::vector<std::string> requests() const;
    // How many requests so far start with `prefix`.
    size_t count(const std::string& prefix) const;

private:
    std::string folder_;
    std::string logFile_;
    promoserver::RequestLog log_;
    promoserver::PromoServer server_;
    std::thread thread_;
};

}  // namespace testsupport
