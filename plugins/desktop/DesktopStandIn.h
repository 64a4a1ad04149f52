#pragma once

#include <string>
#include <vector>

#include "plugins/desktop/CallRecord.h"

namespace plugins {

class DesktopPlatform;

// What every desktop stand-in shares: the record of its calls, and its place
// in the platform-wide record of plugin initialisations.
class DesktopStandIn {
public:
    [[nodiscard]] const CallRecord& calls() const { return calls_; }

protected:
    // `pluginName` names the plugin in the platform's launch-order record.
    DesktopStandIn(DesktopPlatform& platform, std::string pluginName);
    ~DesktopStandIn() = default;

    void record(const std::string& method, const std::vector<std::string>& args = {});
    // Records "init" here and the plugin's name in the launch-order record.
    void recordInit();
    void clearCalls() { calls_.clear(); }
    [[nodiscard]] DesktopPlatform& platform() const { return platform_; }

private:
    DesktopPlatform& platform_;
    std::string pluginName_;
    CallRecord calls_;
};

}  // namespace plugins
