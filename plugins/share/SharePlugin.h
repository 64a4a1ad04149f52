#pragma once

#include <string>

#include "plugins/share/ShareInfo.h"

namespace plugins {

class ShareListener;

// The platform's share sheet.
class SharePlugin {
public:
    virtual ~SharePlugin() = default;
    virtual void init() = 0;
    // The listener is not owned; nullptr stops the reports.
    virtual void setListener(ShareListener* listener) = 0;
    // The file-provider authority through which shared image files are handed
    // to other apps.
    virtual void setFileProviderAuthorities(const std::string& authorities) = 0;
    // Opens the share sheet; the outcome arrives at the listener.
    virtual void nativeShare(const ShareInfo& info) = 0;
};

}  // namespace plugins
