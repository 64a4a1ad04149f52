#pragma once

#include <set>
#include <string>
#include <vector>

namespace plugins {

// The desktop stand-in of the app's Java activity: it has the activity's static
// methods, logs and records each call (Java method name and arguments, in order)
// for tests and scripts, and reports as installed the apps the host names.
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
    void openLinkWebView(const std::string& url);
    void closeWebView();

    // Replaces the identifiers that isAppInstalled answers true for.
    void setInstalledApps(const std::vector<std::string>& appIds);
    [[nodiscard]] const std::vector<Call>& getCalls() const { return m_calls; }
    void clearCalls() { m_calls.clear(); }

private:
    DesktopActivity() = default;
    void record(const std::string& method, std::vector<std::string> args);

    std::set<std::string> m_installedApps;
    std::vector<Call> m_calls;
};

}  // namespace plugins
