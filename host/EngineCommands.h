#pragma once

#include <chrono>
#include <string>

#include "engine/base/Vec2.h"

class Host;
class ScriptCommands;
namespace engine {
class Node;
}

// The script commands the engine answers itself: time, the network, touches, screenshots,
// background, store and scene listings, quit.
class EngineCommands {
public:
    explicit EngineCommands(Host& host) : host_(host) {}
    void registerInto(ScriptCommands& commands);
    // The centre of a node's box in design units, as a touch line's "X Y".
    static std::string centreOf(const engine::Node& node);
    // How long a script line waits for the network: past the HTTP client's
    // own 30 s limit, so a request always ends first.
    static constexpr std::chrono::seconds kNetworkLimit{35};

private:
    std::string wait(const std::string& argument);
    std::string waitNetwork(const std::string& argument);
    std::string touch(const std::string& name, const std::string& argument);
    std::string cancel(const std::string& argument);
    std::string tapText(const std::string& text);
    std::string shot(const std::string& file);
    std::string background(const std::string& argument);
    std::string dumpStore(const std::string& argument);
    std::string setStore(const std::string& argument);
    std::string dumpScene(const std::string& argument);
    std::string quit(const std::string& argument);

    Host& host_;
    engine::Vec2 lastTouch_;
};
