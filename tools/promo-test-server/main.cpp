/*
 * Runs the fixture server as a command-line program. The options are checked first, then the log,
 * the server with its faults and the port are set up, and main blocks in listen() until stop()
 * ends it. Stdout carries just the port number, or the usage text on --help, while messages go to
 * stderr. The exit code is 2 for a bad option, fixture folder or log file, and 1 when binding or
 * listening fails.
 */
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <thread>

#include "tools/promo-test-server/FixtureFolder.h"
#include "tools/promo-test-server/PromoServer.h"
#include "tools/promo-test-server/RequestLog.h"
#include "tools/promo-test-server/ServerOptions.h"

using namespace promoserver;

namespace {

// SIGINT and SIGTERM are taken by a thread of their own, which stops the server
// so that it shuts down cleanly instead of dying inside a handler.
sigset_t blockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

}  // namespace

int main(int argc, char** argv) {
    ServerOptions options;
    if (!options.parse(argc, argv)) {
        std::fprintf(stderr, "promo-test-server: %s\n%s", options.error().c_str(), ServerOptions::usage());
        return 2;
    }
    if (options.helpRequested()) {
        std::fputs(ServerOptions::usage(), stdout);
        return 0;
    }
    if (!std::filesystem::is_directory(options.fixtures())) {
        std::fprintf(stderr, "promo-test-server: no fixture folder '%s'\n", options.fixtures().c_str());
        return 2;
    }
    RequestLog log;
    if (!options.logFile().empty() && !log.open(options.logFile())) {
        std::fprintf(stderr, "promo-test-server: cannot write '%s'\n", options.logFile().c_str());
        return 2;
    }

    // New threads inherit this mask, so it is set before the server or the stopper can start one.
    // In a thread without it, SIGTERM would end the process by its default action.
    const sigset_t stopSignals = blockStopSignals();
    PromoServer server(FixtureFolder(options.fixtures()), log);
    for (const auto& [route, kind] : options.faults()) server.setFault(route, *PromoServer::faultNamed(kind));
    const int port = server.bind(options.port());
    if (port < 0) {
        std::fprintf(stderr,
                     "promo-test-server: cannot listen on 127.0.0.1:%d (another server may hold the port)\n",
                     options.port());
        return 1;
    }
    // Detached because sigwait may never return: a join would hang if listen() came back without a
    // signal.
    std::thread stopper([&server, stopSignals] {
        int signal = 0;
        sigwait(&stopSignals, &signal);
        server.stop();
    });
    stopper.detach();

    std::printf("%d\n", port);
    // Stdout to a pipe is buffered, and listen() blocks next, so without the flush a waiting
    // parent would not see the port.
    std::fflush(stdout);
    std::fprintf(stderr, "promo-test-server: serving %s at %s\n", options.fixtures().c_str(),
                 server.baseUrl().c_str());
    return server.listen() ? 0 : 1;
}
