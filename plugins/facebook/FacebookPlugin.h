#pragma once

namespace plugins {

class FacebookListener;

class FacebookPlugin {
public:
    virtual ~FacebookPlugin() = default;
    virtual void init() = 0;
    // The listener is not owned; nullptr stops the reports.
    virtual void setListener(FacebookListener* listener) = 0;
};

}  // namespace plugins
