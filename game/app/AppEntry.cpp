#include "game/app/AppEntry.h"

#include <memory>

#include "engine/platform/Log.h"
#include "game/app/GameApplication.h"

namespace {
std::unique_ptr<GameApplication> application;
}

GameApplication* AppEntry::start() {
    engine::Log::print("main: Quorro Mindrung native entry, creating the application");
    application = std::make_unique<GameApplication>();
    return application.get();
}

void AppEntry::stop() { application.reset(); }
