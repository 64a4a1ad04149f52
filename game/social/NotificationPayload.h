#pragma once

#include <optional>
#include <string>

// What the game reads from an opened push notification (the whole notification
// as JSON text): {"notification": {"payload": {"title": ..., "additionalData":
// {"quesArray": TEXT, "link": TEXT}}}}. A member of the wrong type counts as
// absent; deep nesting cannot overflow the stack.
class NotificationPayload {
public:
    // Nothing when the text is not JSON or lacks "notification", its "payload",
    // the payload's "title" or its "additionalData" object.
    [[nodiscard]] static std::optional<NotificationPayload> parse(const std::string& json);

    // True when the notification carries both "quesArray" and "link" as texts.
    [[nodiscard]] bool startsQuestionRound() const { return quesArray.has_value() && link.has_value(); }

    std::optional<std::string> quesArray;
    std::optional<std::string> link;
};
