#include "plugins/desktop/DesktopScript.h"

#include <map>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"

namespace plugins {

namespace {

// Writes out only on a match, so callers must not rely on it after false; command serves just the
// log message.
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

// The word of a value in one of the tables below.
template <typename T>
std::string wordOf(const std::map<std::string, T>& words, T value) {
    // A linear search that returns the first match in key order, so each value should have a
    // single word in its table. A value with no word gives an empty string.
    for (const auto& entry : words) {
        if (entry.second == value) return entry.first;
    }
    return "";
}

const std::map<std::string, AdOutcome>& adWords() {
    static const std::map<std::string, AdOutcome> words{
        {"reward", AdOutcome::Reward}, {"close", AdOutcome::Close}, {"fail", AdOutcome::Fail}};
    return words;
}

const std::map<std::string, ShareOutcome>& shareWords() {
    static const std::map<std::string, ShareOutcome> words{{"success", ShareOutcome::Success},
                                                           {"cancel", ShareOutcome::Cancel},
                                                           {"fail", ShareOutcome::Fail},
                                                           {"fail-messenger", ShareOutcome::FailMessenger}};
    return words;
}

const std::map<std::string, bool>& signInWords() {
    static const std::map<std::string, bool> words{{"ok", true}, {"fail", false}};
    return words;
}

// The keys hold two words with one space between, so answerFacebook has to be given both together,
// as in "login ok".
const std::map<std::string, FacebookReport>& facebookWords() {
    static const std::map<std::string, FacebookReport> reports{
        {"share success", FacebookReport::ShareSuccess},    {"share fail", FacebookReport::ShareFail},
        {"share cancel", FacebookReport::ShareCancel},      {"login ok", FacebookReport::LoginOk},
        {"login fail", FacebookReport::LoginFail},          {"permission ok", FacebookReport::PermissionOk},
        {"permission fail", FacebookReport::PermissionFail}};
    return reports;
}

}  // namespace

bool DesktopScript::answerAd(const std::string& word) {
    // Stays unset when the word is unknown, which is harmless because && then skips finish and the
    // value is never read.
    AdOutcome outcome;
    return lookUp(adWords(), word, "ad", outcome) && Plugins::desktop().adMob().finish(outcome);
}

bool DesktopScript::answerShare(const std::string& word) {
    ShareOutcome outcome;
    return lookUp(shareWords(), word, "share", outcome) && Plugins::desktop().share().finish(outcome);
}

bool DesktopScript::answerSignIn(const std::string& word) {
    bool ok = false;
    return lookUp(signInWords(), word, "signin", ok) && Plugins::desktop().gameServices().finishSignIn(ok);
}

bool DesktopScript::openNotification(const std::string& file, const std::string& server) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(file)) {
        engine::Log::print("Script: notification file %s not found", file.c_str());
        return false;
    }
    std::string json = files->getStringFromFile(file);
    const std::string placeholder = "{{server}}";
    // The search resumes past the inserted text, so a server value containing the placeholder
    // could not loop forever. With server "host", "a{{server}}b" matches at 1, becomes "ahostb"
    // and the search goes on from 5. An empty server just removes the placeholder.
    for (size_t at = json.find(placeholder); at != std::string::npos;
         at = json.find(placeholder, at + server.size())) {
        json.replace(at, placeholder.size(), server);
    }
    return Plugins::desktop().push().openNotification(json);
}

bool DesktopScript::answerFacebook(const std::string& words) {
    FacebookReport report;
    return lookUp(facebookWords(), words, "facebook", report) && Plugins::desktop().facebook().report(report);
}

std::string DesktopScript::lineFor(AdOutcome outcome) { return "ad " + wordOf(adWords(), outcome); }

std::string DesktopScript::lineFor(ShareOutcome outcome) { return "share " + wordOf(shareWords(), outcome); }

std::string DesktopScript::lineFor(FacebookReport report) {
    return "facebook " + wordOf(facebookWords(), report);
}

std::string DesktopScript::signInLine(bool ok) { return "signin " + wordOf(signInWords(), ok); }

}  // namespace plugins
