/*
 * Turns the command line into plain values, stopping at the first argument it cannot accept. Each
 * failure goes through fail(), which stores the message for error() and yields the false that
 * parse() returns. Values read before a failure stay set, so the results are meaningful only after
 * parse() has returned true.
 */
#include "tools/promo-test-server/ServerOptions.h"

#include "tools/promo-test-server/PromoServer.h"

namespace promoserver {

const char* ServerOptions::usage() {
    return "usage: promo-test-server [--port N] [--fixtures DIR] [--log FILE] [--host 127.0.0.1]\n"
           "  --port N        listen on 127.0.0.1:N; 0 picks a free port (default 0)\n"
           "  --fixtures DIR  folder with config.json, promoly.json, event_<id>.json and files\n"
           "  --log FILE      append every request's path and query, one per line\n"
           "  --fault ROUTE=KIND  make ROUTE (cmd0, cmd1, cmd6, event or a file name) fail with KIND:\n"
           "                  refuse, stall, truncated, oversized or garbage (repeatable)\n"
           "The chosen port is printed on stdout once the server listens.\n";
}

bool ServerOptions::parse(int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string option = argv[i];
        if (option == "--help") {
            // Parsing goes on after --help, so a bad option behind it still makes the whole
            // command line fail.
            help_ = true;
            continue;
        }
        if (option != "--port" && option != "--fixtures" && option != "--log" && option != "--host" &&
            option != "--fault") {
            return fail("unknown option '" + option + "'");
        }
        if (i + 1 >= argc) return fail(option + " needs a value");
        const std::string value = argv[++i];
        if (option == "--port" && !parsePort(value)) return false;
        if (option == "--fault" && !parseFault(value)) return false;
        // A repeated option overwrites the earlier value, whereas faults pile up in a list.
        if (option == "--fixtures") fixtures_ = value;
        if (option == "--log") logFile_ = value;
        if (option == "--host" && value != "127.0.0.1") return fail("--host: only 127.0.0.1 is served");
    }
    return true;
}

bool ServerOptions::parsePort(const std::string& text) {
    // The five-digit limit keeps std::stoi within int range; 99999 gets past it and is caught by
    // the 65535 check. A sign is no digit, so "-1" fails here.
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) {
        return fail("--port: '" + text + "' is not a port number");
    }
    const int port = std::stoi(text);
    if (port > 65535) return fail("--port: '" + text + "' is not a port number");
    port_ = port;
    return true;
}

bool ServerOptions::parseFault(const std::string& text) {
    const size_t equals = text.find('=');
    if (equals == std::string::npos || equals == 0)
        return fail("--fault: expected ROUTE=KIND, got '" + text + "'");
    // The split is at the first equals sign: "cmd0=stall" gives route "cmd0" and kind "stall".
    const std::string kind = text.substr(equals + 1);
    // Checking the name here lets main() dereference faultNamed() for each stored pair.
    if (!PromoServer::faultNamed(kind)) return fail("--fault: unknown fault '" + kind + "'");
    faults_.emplace_back(text.substr(0, equals), kind);
    return true;
}

bool ServerOptions::fail(const std::string& message) {
    error_ = message;
    return false;
}

}  // namespace promoserver
