#pragma once

#include <optional>
#include <string>

// Asks the promotion server whether it is promo-test-server, whose answers
// come from a fixture folder (it names the folder at "/promo-test-server").
class ServerProbe {
public:
    // The fixture folder, or nothing for any other server or no answer
    // within a second.
    static std::optional<std::string> fixtureFolder(const std::string& server);
};
