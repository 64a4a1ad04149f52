#pragma once

#include <string>

namespace plugins {

// What the push-notification plugin reports, on the main thread. Every
// callback does nothing unless overridden.
class PushListener {
public:
    virtual ~PushListener() = default;
    virtual void onSendTag(const std::string& key, const std::string& value) {
        (void)key;
        (void)value;
    }
    virtual void onGetTags(const std::string& json) { (void)json; }
    virtual void onIdsAvailable(const std::string& userId, const std::string& pushToken) {
        (void)userId;
        (void)pushToken;
    }
    virtual void onPostNotification(bool success, const std::string& message) {
        (void)success;
        (void)message;
    }
    virtual void onNotification(bool isActive, const std::string& message,
                                const std::string& additionalData) {
        (void)isActive;
        (void)message;
        (void)additionalData;
    }
    virtual void onNotificationReceived(const std::string& json) { (void)json; }
    // The player opened a notification; `json` is the whole notification as
    // JSON text.
    virtual void onNotificationOpened(const std::string& json) { (void)json; }
};

}  // namespace plugins
