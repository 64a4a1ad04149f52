#include "plugins/desktop/DesktopStandIn.h"

#include <utility>

#include "plugins/desktop/DesktopPlatform.h"

namespace plugins {

DesktopStandIn::DesktopStandIn(DesktopPlatform& platform, std::string pluginName)
    : platform_(platform), pluginName_(std::move(pluginName)) {}

void DesktopStandIn::record(const std::string& method, const std::vector<std::string>& args) {
    calls_.add(method, args);
}

void DesktopStandIn::recordInit() {
    record("init");
    platform_.recordInit(pluginName_);
}

}  // namespace plugins
