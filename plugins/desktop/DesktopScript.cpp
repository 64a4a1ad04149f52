#include "plugins/desktop/DesktopScript.h"

#include <map>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"

namespace plugins {

namespace {

// Matches the whole word, case included. On a miss `out` is left untouched, so callers that pass
// an uninitialised outcome may read it only after a true result; their && ensures that.
template <typename T>
bool lookUp(const std::map<std::string, T>& words, const std::string& word, const char* command, T& out) {
    auto found = words.find(word);
    if (found == words.end()) {
        engine::Log::print("Script: \"%s %s\" is not understood", command, word.c_str());
        return false;
    }
    out = found->second;
    return true;
}

}  // namespace

bool DesktopScript::answerAd(const std::string& word) {
    static const std::map<std::string, AdOutcome> words{
        {"reward", AdOutcome::Reward}, {"close", AdOutcome::Close}, {"fail", AdOutcome::Fail}};
    AdOutcome outcome;
    return lookUp(words, word, "ad", outcome) && Plugins::desktop().adMob().finish(outcome);
}

// The share sheet has no button for "fail-messenger", so a script line is the way to reach that
// outcome.
bool DesktopScript::answerShare(const std::string& word) {
    static const std::map<std::string, ShareOutcome> words{{"success", ShareOutcome::Success},
                                                           {"cancel", ShareOutcome::Cancel},
                                                           {"fail", ShareOutcome::Fail},
                                                           {"fail-messenger", ShareOutcome::FailMessenger}};
    ShareOutcome outcome;
    return lookUp(words, word, "share", outcome) && Plugins::desktop().share().finish(outcome);
}

// True means that the prompt was answered, not that the player signed in: "fail" also returns true
// when a prompt is up, and leaves the player signed out.
bool DesktopScript::answerSignIn(const std::string& word) {
    static const std::map<std::string, bool> words{{"ok", true}, {"fail", false}};
    bool ok = false;
    return lookUp(words, word, "signin", ok) && Plugins::desktop().gameServices().finishSignIn(ok);
}

bool DesktopScript::openNotification(const std::string& file, const std::string& server) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        engine::Log::print("Script: notification file %s not found", file.c_str());
        return false;
    }
    std::string json = files->getStringFromFile(file);
    const std::string placeholder = "{{server}}";
    // The search resumes behind the inserted text, so a server value that contains the placeholder
    // itself is not expanded again and the loop ends. With a match at 5 and a server of 11
    // characters, it goes on from 16.
    for (size_t at = json.find(placeholder); at != std::string::npos;
         at = json.find(placeholder, at + server.size())) {
        json.replace(at, placeholder.size(), server);
    }
    return Plugins::desktop().push().openNotification(json);
}

bool DesktopScript::answerFacebook(const std::string& words) {
    // Each key is both words joined by a single space, so the caller must pass them in exactly
    // that form.
    static const std::map<std::string, FacebookReport> reports{
        {"share success", FacebookReport::ShareSuccess},    {"share fail", FacebookReport::ShareFail},
        {"share cancel", FacebookReport::ShareCancel},      {"login ok", FacebookReport::LoginOk},
        {"login fail", FacebookReport::LoginFail},          {"permission ok", FacebookReport::PermissionOk},
        {"permission fail", FacebookReport::PermissionFail}};
    FacebookReport report;
    return lookUp(reports, words, "facebook", report) && Plugins::desktop().facebook().report(report);
}

}  // namespace plugins
