/*
 * Carries one share at a time from nativeShare to finish. open_ alone decides whether a share is
 * in progress; ticket_ only identifies the panel and keeps its old value after finish. Buttons and
 * script lines meet in finish, so the first answer counts and a repeated one returns false.
 */
#include "plugins/desktop/DesktopShare.h"

#include "engine/platform/Log.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/desktop/DesktopScript.h"
#include "plugins/share/ShareListener.h"

namespace plugins {

namespace {

// "photos/cat.png" gives "cat.png"; a path without a slash comes back whole.
std::string fileName(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string sheetText(const ShareInfo& info) {
    std::string text = info.text;
    if (!info.image.empty()) text += "\n" + fileName(info.image);
    if (!info.link.empty()) text += "\n" + info.link;
    return text;
}

}  // namespace

void DesktopShare::setListener(ShareListener* listener) {
    record("setListener");
    listener_ = listener;
}

void DesktopShare::setFileProviderAuthorities(const std::string& authorities) {
    record("setFileProviderAuthorities", {authorities});
    authorities_ = authorities;
}

void DesktopShare::nativeShare(const ShareInfo& info) {
    // Recorded before the open check, so an ignored request still appears in calls(), while last_
    // keeps the share that is open.
    record("nativeShare", {info.text, info.title, info.image, info.link});
    if (open_) {
        engine::Log::print("Share: the share sheet is already open; \"%s\" ignored", info.title.c_str());
        return;
    }
    last_ = info;
    open_ = true;
    ticket_ = platform().overlay().present({"Share",
                                            sheetText(info),
                                            {{"Share", [this] { finish(ShareOutcome::Success); }},
                                             {"Cancel", [this] { finish(ShareOutcome::Cancel); }},
                                             {"Fail", [this] { finish(ShareOutcome::Fail); }}}});
    report(kShareBegin);
}

bool DesktopShare::finish(ShareOutcome outcome) {
    if (!open_) {
        engine::Log::print("Share: no share is being made");
        return false;
    }
    // Closed and dismissed before the result is reported, so a listener that shares again from its
    // callback opens a new sheet instead of being ignored, and the new ticket is not the one
    // dismissed.
    open_ = false;
    platform().noteAnswer(DesktopScript::lineFor(outcome));
    platform().overlay().dismiss(ticket_);
    switch (outcome) {
        case ShareOutcome::Success:
            report(kShareSuccess);
            break;
        case ShareOutcome::Cancel:
            report(kShareCancelled);
            break;
        case ShareOutcome::Fail:
            report(kShareFailed, kFailedError);
            break;
        // The panel has no button for this outcome. It reports the same state as Fail and differs
        // only in the error text.
        case ShareOutcome::FailMessenger:
            report(kShareFailed, kMessengerError);
            break;
    }
    return true;
}

void DesktopShare::reset() {
    clearCalls();
    listener_ = nullptr;
    authorities_.clear();
    last_ = ShareInfo();
    open_ = false;
    ticket_ = 0;
}

void DesktopShare::report(int state, const std::string& error) {
    if (!listener_) return;
    ShareResponse response;
    response.state = state;
    response.error = error;
    listener_->onShareState(response);
}

}  // namespace plugins
