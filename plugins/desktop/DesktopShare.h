#pragma once

#include <string>

#include "plugins/desktop/DesktopStandIn.h"
#include "plugins/desktop/ShareOutcome.h"
#include "plugins/share/ShareInfo.h"
#include "plugins/share/SharePlugin.h"

namespace plugins {

// The share sheet on the desktop. nativeShare presents the "Share" panel
// (the message text and the image's file name) and reports begin; the
// player's choice (a panel button or a script line, both through finish)
// reports success, cancelled or failed. A share requested while the sheet
// is open is logged and ignored, as a phone's single sheet would.
class DesktopShare : public SharePlugin, public DesktopStandIn {
public:
    static constexpr const char* kFailedError = "share failed";
    static constexpr const char* kMessengerError = "com.facebook.Messenger: share failed";

    explicit DesktopShare(DesktopPlatform& platform) : DesktopStandIn(platform, "share") {}

    void init() override { recordInit(); }
    void setListener(ShareListener* listener) override;
    void setFileProviderAuthorities(const std::string& authorities) override;
    void nativeShare(const ShareInfo& info) override;

    [[nodiscard]] ShareListener* getListener() const { return listener_; }
    [[nodiscard]] const std::string& getFileProviderAuthorities() const { return authorities_; }
    [[nodiscard]] bool isSheetOpen() const { return open_; }
    // The last share requested.
    [[nodiscard]] const ShareInfo& lastShare() const { return last_; }
    // Ends the open share as the player chose; false (logged) when none is open.
    bool finish(ShareOutcome outcome);
    void reset();

private:
    void report(int state, const std::string& error = "");

    ShareListener* listener_ = nullptr;
    std::string authorities_;
    ShareInfo last_;
    bool open_ = false;
    int ticket_ = 0;
};

}  // namespace plugins
