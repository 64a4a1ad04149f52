#pragma once

namespace plugins {

class PushListener;

// Push notifications (OneSignal on the phone).
class PushPlugin {
public:
    virtual ~PushPlugin() = default;
    virtual void init() = 0;
    // The listener is not owned; nullptr stops the reports.
    virtual void setListener(PushListener* listener) = 0;
};

}  // namespace plugins
