/*
 * Turns the activity's calls into log lines and entries in m_calls through record. Only alerts go
 * further: they become an overlay panel whose button leads to answerAlert and from there to
 * openLink. An alert is identified by its ticket together with the overlay it was put on.
 */
#include "plugins/activity/DesktopActivity.h"

#include "engine/platform/Log.h"
#include "plugins/desktop/DesktopPlatform.h"

namespace plugins {

DesktopActivity& DesktopActivity::getInstance() {
    // Never deleted, so it can still be used while other statics are destroyed at exit.
    static DesktopActivity* s_instance = new DesktopActivity();
    return *s_instance;
}

void DesktopActivity::rateApp() { record("rateApp", {}); }

void DesktopActivity::openLink(const std::string& url) { record("openLink", {url}); }

bool DesktopActivity::isAppInstalled(const std::string& appId) {
    record("isAppInstalled", {appId});
    return m_installedApps.count(appId) > 0;
}

void DesktopActivity::showAlert(const std::string& text1, const std::string& text2, const std::string& link,
                                bool flag) {
    record("showAlert", {text1, text2, link, flag ? "true" : "false"});
    // One alert at a time, as the activity shows it: a new one replaces the old.
    if (isAlertShown()) alertOverlay_->dismiss(alertTicket_);
    alertOverlay_ = &DesktopPlatform::getInstance().overlay();
    // The link is captured by copy, because the button is pressed after showAlert has returned.
    alertTicket_ = alertOverlay_->present({text1, "", {{text2, [this, link] { answerAlert(link); }}}});
}

bool DesktopActivity::isAlertShown() {
    // The ticket alone is not enough: once the platform has a new overlay, an alert left on the
    // former one counts as gone.
    return alertTicket_ != 0 && alertOverlay_.get() == &DesktopPlatform::getInstance().overlay();
}

void DesktopActivity::answerAlert(const std::string& link) {
    if (isAlertShown()) alertOverlay_->dismiss(alertTicket_);
    alertOverlay_.reset();
    alertTicket_ = 0;
    openLink(link);
}

void DesktopActivity::openLinkWebView(const std::string& url) { record("openLinkWebView", {url}); }

void DesktopActivity::closeWebView() { record("closeWebView", {}); }

void DesktopActivity::setInstalledApps(const std::vector<std::string>& appIds) {
    m_installedApps = std::set<std::string>(appIds.begin(), appIds.end());
}

void DesktopActivity::record(const std::string& method, std::vector<std::string> args) {
    std::string line = "DesktopActivity: " + method + "(";
    for (size_t i = 0; i < args.size(); ++i) {
        line += (i == 0 ? "\"" : ", \"") + args[i] + "\"";
    }
    // The text is passed as an argument, since a percent sign in a link would otherwise be read as
    // a format.
    engine::Log::print("%s)", line.c_str());
    m_calls.push_back(Call{method, std::move(args)});
}

}  // namespace plugins
