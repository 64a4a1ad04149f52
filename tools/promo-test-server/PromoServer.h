#pragma once

#include <httplib.h>

#include <string>

#include "tools/promo-test-server/FixtureFolder.h"
#include "tools/promo-test-server/RequestLog.h"

namespace promoserver {

// Answers the promotion protocol on 127.0.0.1 from a fixture folder:
//   /Promoly/processRequest.php?cmd=0   config.json (configuration)
//   /Promoly/processRequest.php?cmd=1   promoly.json (house ad)
//   /Promoly/processRequest.php?cmd=6   200, empty (exit report)
//   /Promoly/getEvent.php?idEvent=N     event_N.json
//   any other path                      the fixture file of that name
// In .json answers "{{server}}" becomes the server's own address. Every request
// is written to the request log before it is answered.
class PromoServer {
public:
    PromoServer(FixtureFolder fixtures, RequestLog& log);

    // Binds 127.0.0.1 at `port` (0: a free one); returns the port, or -1.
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

    httplib::Server server_;
    FixtureFolder fixtures_;
    RequestLog& log_;
    int port_ = -1;
};

}  // namespace promoserver
