#pragma once

#include <httplib.h>

#include <atomic>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "tools/promo-test-server/FixtureFolder.h"
#include "tools/promo-test-server/RequestLog.h"

namespace promoserver {

// Answers the promotion protocol on 127.0.0.1 from a fixture folder:
//   /Promoly/processRequest.php?cmd=0   config.json (configuration)
//   /Promoly/processRequest.php?cmd=1   promoly.json (house ad)
//   /Promoly/processRequest.php?cmd=6   200, empty (exit report)
//   /Promoly/getEvent.php?idEvent=N     event_N.json
//   /promo-test-server                  "promo-test-server\nfixtures=FOLDER\n" (what it serves)
//   any other path                      the fixture file of that name
// In .json answers "{{server}}" becomes the server's own address. Every request
// is written to the request log before it is answered.
//
// A route can be made to fail, for tests of the client's failure paths. Routes
// are "cmd0", "cmd1", "cmd6", "event", or a file name ("house_ad.jpg"):
//   refuse     redirects to a port that refuses connections
//   stall      answers nothing until the server stops (past any client time-out)
//   truncated  announces the whole body, sends half of it and hangs up
//   oversized  a 200 answer of 9 MiB
//   garbage    a 200 answer of bytes that are neither JSON nor a picture
class PromoServer {
public:
    enum class Fault { Refuse, Stall, Truncated, Oversized, Garbage };
    static constexpr size_t kOversizedBytes = 9u * 1024u * 1024u;

    PromoServer(FixtureFolder fixtures, RequestLog& log);
    ~PromoServer();
    PromoServer(const PromoServer&) = delete;
    PromoServer& operator=(const PromoServer&) = delete;

    // The fault's name as the command line gives it ("stall"), or nothing.
    static std::optional<Fault> faultNamed(const std::string& name);
    // Makes every later request of `route` fail so; safe while serving.
    void setFault(const std::string& route, Fault fault);
    void clearFaults();

    // Binds 127.0.0.1 at `port` (0: a free one); returns the port, or -1 (also
    // when another server listens on it).
    int bind(int port);
    // Serves on the bound port until stop(); false when nothing is bound.
    bool listen();
    void stop();
    bool isRunning() const { return server_.is_running(); }
    // "http://127.0.0.1:<port>".
    std::string baseUrl() const;

private:
    void installRoutes();
    void answerCommand(const httplib::Request& request, httplib::Response& response) const;
    void answerEvent(const httplib::Request& request, httplib::Response& response) const;
    void answerFile(const httplib::Request& request, httplib::Response& response) const;
    void sendFixture(const std::string& name, httplib::Response& response) const;
    static void sendError(int status, const std::string& message, httplib::Response& response);
    // Answers with the route's fault and returns true, or returns false.
    bool sendFault(const std::string& route, const std::string& fixture, httplib::Response& response) const;
    void stallUntilStopped() const;

    httplib::Server server_;
    mutable std::mutex faultsMutex_;
    std::map<std::string, Fault> faults_;
    std::atomic<bool> stopping_{false};
    // Bound but never listening: a connection to it is refused.
    int refusingSocket_ = -1;
    int refusingPort_ = -1;
    FixtureFolder fixtures_;
    RequestLog& log_;
    int port_ = -1;
};

}  // namespace promoserver
