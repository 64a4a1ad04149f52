#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/platform/RefPtr.h"
#include "plugins/overlay/PlatformOverlay.h"

namespace plugins {

// The desktop stand-in of the app's Java activity: it has the activity's static
// methods, logs and records each call (Java method name and arguments, in order)
// for tests and scripts, and reports as installed the apps the host names.
// An alert comes up as a prompt in the simulated platform's overlay: the first
// text above one button titled with the second, which opens the link.
class DesktopActivity {
public:
    struct Call {
        std::string method;
        // Text arguments as given; a boolean argument as "true" or "false".
        std::vector<std::string> args;
        bool operator==(const Call& other) const { return method == other.method && args == other.args; }
    };

    static DesktopActivity& getInstance();

    void rateApp();
    void openLink(const std::string& url);
    bool isAppInstalled(const std::string& appId);
    void showAlert(const std::string& text1, const std::string& text2, const std::string& link, bool flag);
    bool isAlertShown();
    void openLinkWebView(const std::string& url);
    void closeWebView();

    // Replaces the identifiers that isAppInstalled answers true for.
    void setInstalledApps(const std::vector<std::string>& appIds);
    [[nodiscard]] const std::vector<Call>& getCalls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    DesktopActivity() = default;
    void record(const std::string& method, std::vector<std::string> args);

    void answerAlert(const std::string& link);

    std::set<std::string> m_installedApps;
    // The overlay the alert is on: a reset platform has a new one without it.
    engine::RefPtr<PlatformOverlay> alertOverlay_;
    int alertTicket_ = 0;
    std::vector<Call> m_calls;
};

}  // namespace plugins
