#pragma once

#include <string>

#include "plugins/desktop/AdOutcome.h"
#include "plugins/desktop/FacebookReport.h"
#include "plugins/desktop/ShareOutcome.h"

namespace plugins {

// The host's script lines that answer the simulated platform. Each makes the
// same choice as the overlay button it stands for and returns false (logged)
// when the word is not understood or nothing is waiting for that answer.
class DesktopScript {
public:
    // "ad reward|close|fail": the outcome of the ad being shown.
    static bool answerAd(const std::string& word);
    // "share success|fail|cancel|fail-messenger": the outcome of the share.
    static bool answerShare(const std::string& word);
    // "signin ok|fail": the answer to the sign-in prompt.
    static bool answerSignIn(const std::string& word);
    // "notify FILE": the player opens a notification carrying the file's JSON,
    // in which "{{server}}" stands for `server` (the promotion server's address).
    static bool openNotification(const std::string& file, const std::string& server = "");
    // "facebook share success|fail|cancel", "facebook login ok|fail",
    // "facebook permission ok|fail": what the Facebook plugin reports.
    static bool answerFacebook(const std::string& words);

    // The script line that picks each outcome ("ad close", "signin ok").
    static std::string lineFor(AdOutcome outcome);
    static std::string lineFor(ShareOutcome outcome);
    static std::string lineFor(FacebookReport report);
    static std::string signInLine(bool ok);
};

}  // namespace plugins
