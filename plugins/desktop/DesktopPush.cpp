/*
 * Plays an opened notification to the registered listener at once, handing over the JSON text
 * without parsing it; setListener must come first, and reset ends delivery.
 */
#include "plugins/desktop/DesktopPush.h"

#include "engine/platform/Log.h"
#include "plugins/push/PushListener.h"

namespace plugins {

void DesktopPush::setListener(PushListener* listener) {
    record("setListener");
    listener_ = listener;
}

bool DesktopPush::openNotification(const std::string& json) {
    if (!listener_) {
        engine::Log::print("Push: notification opened with no listener; ignored");
        return false;
    }
    listener_->onNotificationOpened(json);
    return true;
}

void DesktopPush::reset() {
    clearCalls();
    listener_ = nullptr;
}

}  // namespace plugins
