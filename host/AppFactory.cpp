#include "host/AppFactory.h"

#include "game/app/AppEntry.h"
#include "game/app/GameApplication.h"
#include "game/promo/Promoly.h"
#include "host/HostOptions.h"
#include "host/ScriptCommands.h"

engine::Application& createApplication(const HostOptions& options) {
    Promoly::setServerAddress(options.server);
    return *AppEntry::start();
}

void registerApplicationCommands(ScriptCommands& commands) {
    commands.add("notify", [](const std::string&) {
        return std::string("notify: rounds from push notifications are not built yet");
    });
}
