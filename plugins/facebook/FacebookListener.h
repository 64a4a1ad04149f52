/*
 * Lets an object receive Facebook results by overriding just the callbacks it needs. A share ends
 * in one of three separate callbacks, while a login or a permission has a single callback with a
 * flag and an error text.
 */
#pragma once

#include <string>

namespace plugins {

// What the Facebook plugin reports, on the main thread. Every callback does
// nothing unless overridden.
class FacebookListener {
public:
    // Virtual, so deleting a listener through this type also runs the derived destructor.
    virtual ~FacebookListener() = default;
    // The casts to void keep the unused parameters from raising compiler warnings.
    virtual void onLogin(bool isLogin, const std::string& error) {
        (void)isLogin;
        (void)error;
    }
    virtual void onSharedSuccess(const std::string& message) { (void)message; }
    virtual void onSharedFailed(const std::string& message) { (void)message; }
    virtual void onSharedCancel() {}
    // Not among the callbacks that DesktopFacebook::report plays.
    virtual void onAPI(const std::string& tag, const std::string& json) {
        (void)tag;
        (void)json;
    }
    virtual void onPermission(bool isGranted, const std::string& error) {
        (void)isGranted;
        (void)error;
    }
    virtual void onFetchFriends(bool ok, const std::string& msg) {
        (void)ok;
        (void)msg;
    }
    virtual void onRequestInvitableFriends(const std::string& json) { (void)json; }
    virtual void onInviteFriendsWithInviteIdsResult(bool ok, const std::string& msg) {
        (void)ok;
        (void)msg;
    }
    virtual void onInviteFriendsResult(bool ok, const std::string& msg) {
        (void)ok;
        (void)msg;
    }
    virtual void onGetUserInfo(const std::string& json) { (void)json; }
};

}  // namespace plugins
