#pragma once

#include <string>

#include "plugins/desktop/DesktopStandIn.h"
#include "plugins/push/PushPlugin.h"

namespace plugins {

// Push notifications on the desktop: records its calls and plays an opened
// notification to the listener.
class DesktopPush : public PushPlugin, public DesktopStandIn {
public:
    explicit DesktopPush(DesktopPlatform& platform) : DesktopStandIn(platform, "push") {}
    void init() override { recordInit(); }
    void setListener(PushListener* listener) override;
    [[nodiscard]] PushListener* getListener() const { return listener_; }
    // The player opened a notification carrying this JSON text; false (logged)
    // when no listener is registered.
    bool openNotification(const std::string& json);
    void reset();

private:
    PushListener* listener_ = nullptr;
};

}  // namespace plugins
