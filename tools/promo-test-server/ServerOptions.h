#pragma once

#include <string>
#include <utility>
#include <vector>

namespace promoserver {

// The command line of promo-test-server:
//   --port N        port on 127.0.0.1 (0: pick a free one; default 0)
//   --fixtures DIR  the fixture folder (default: the repository's default set)
//   --log FILE      one line per request: its path and query
//   --host HOST     only 127.0.0.1 is accepted
//   --fault ROUTE=KIND  makes a route fail (repeatable; see PromoServer)
//   --help
class ServerOptions {
public:
    // False with error() set when the command line is not understood.
    bool parse(int argc, const char* const* argv);

    int port() const { return port_; }
    const std::string& fixtures() const { return fixtures_; }
    const std::string& logFile() const { return logFile_; }
    // (route, fault name) pairs, in the order given; the names are known ones.
    const std::vector<std::pair<std::string, std::string>>& faults() const { return faults_; }
    bool helpRequested() const { return help_; }
    const std::string& error() const { return error_; }
    static const char* usage();

private:
    bool fail(const std::string& message);
    bool parsePort(const std::string& text);
    bool parseFault(const std::string& text);

    int port_ = 0;
    std::string fixtures_ = PROMO_DEFAULT_FIXTURES;
    std::string logFile_;
    std::vector<std::pair<std::string, std::string>> faults_;
    bool help_ = false;
    std::string error_;
};

}  // namespace promoserver
