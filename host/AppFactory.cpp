#include "host/AppFactory.h"

#include "host/DemoApplication.h"
#include "host/ScriptCommands.h"

// Until the game's start-up exists the host runs the engine demo.
std::unique_ptr<engine::Application> createApplication(const HostOptions&) {
    return std::make_unique<DemoApplication>();
}

void registerApplicationCommands(ScriptCommands& commands) {
    commands.add("notify", [](const std::string&) {
        return std::string("notify: the engine demo takes no push notifications");
    });
}
