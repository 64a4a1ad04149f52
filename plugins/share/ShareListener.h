#pragma once

#include "plugins/share/ShareResponse.h"

namespace plugins {

// Receives the share plugin's reports, on the main thread.
class ShareListener {
public:
    virtual ~ShareListener() = default;
    virtual void onShareState(const ShareResponse& response) = 0;
};

}  // namespace plugins
