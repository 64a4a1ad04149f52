/*
 * Stands in for Facebook by turning a chosen report into the matching listener callback. A
 * listener has to be registered first; report then notes the choice with the platform and makes
 * exactly one callback. reset drops the listener along with the recorded calls.
 */
#include "plugins/desktop/DesktopFacebook.h"

#include "engine/platform/Log.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/desktop/DesktopScript.h"
#include "plugins/facebook/FacebookListener.h"

namespace plugins {

void DesktopFacebook::setListener(FacebookListener* listener) {
    record("setListener");
    listener_ = listener;
}

bool DesktopFacebook::report(FacebookReport what) {
    // With no listener the report ends here, before noteAnswer, so the platform's observer hears
    // only of reports that have a listener to go to.
    if (!listener_) {
        engine::Log::print("Facebook: a report with no listener; ignored");
        return false;
    }
    // Noted ahead of the callback, so the observer gets this line before anything the listener
    // does in response.
    platform().noteAnswer(DesktopScript::lineFor(what));
    // The texts a real plugin would pass along; the game only logs them.
    constexpr const char* kRefused = "desktop stand-in: refused";
    switch (what) {
        case FacebookReport::ShareSuccess:
            listener_->onSharedSuccess("desktop stand-in: shared");
            break;
        case FacebookReport::ShareFail:
            listener_->onSharedFailed("desktop stand-in: share failed");
            break;
        case FacebookReport::ShareCancel:
            listener_->onSharedCancel();
            break;
        case FacebookReport::LoginOk:
            listener_->onLogin(true, "");
            break;
        case FacebookReport::LoginFail:
            listener_->onLogin(false, kRefused);
            break;
        case FacebookReport::PermissionOk:
            listener_->onPermission(true, "");
            break;
        case FacebookReport::PermissionFail:
            listener_->onPermission(false, kRefused);
            break;
    }
    return true;
}

void DesktopFacebook::reset() {
    clearCalls();
    listener_ = nullptr;
}

}  // namespace plugins
