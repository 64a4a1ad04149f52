#include "host/PluginCommands.h"

#include "host/HostOptions.h"
#include "host/ScriptCommands.h"
#include "plugins/Plugins.h"
#include "plugins/activity/DesktopActivity.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/desktop/DesktopScript.h"

namespace {

// A script command answered by one of DesktopScript's functions: a word it
// does not know, or an answer with nothing on screen to take it, fails the line.
ScriptCommands::Handler answer(bool (*answerWord)(const std::string&), const std::string& command,
                               const std::string& words, const std::string& nothingWaiting) {
    return [=](const std::string& word) -> std::string {
        const bool known = !word.empty() && word.find('|') == std::string::npos &&
                           ("|" + words + "|").find("|" + word + "|") != std::string::npos;
        if (!known) return command + ": expected " + words + ", got \"" + word + "\"";
        if (answerWord(word)) return "";
        return command + " " + word + ": " + nothingWaiting;
    };
}

}  // namespace

void registerPluginCommands(ScriptCommands& commands) {
    commands.add("ad", answer(&plugins::DesktopScript::answerAd, "ad", "reward|close|fail",
                              "no ad is on screen; put the line after the wait in which the ad opens, "
                              "and check that --ads loads its placement"));
    commands.add("share",
                 answer(&plugins::DesktopScript::answerShare, "share", "success|fail|cancel|fail-messenger",
                        "no share sheet is open; put the line after the tap that shares"));
    commands.add("signin", answer(&plugins::DesktopScript::answerSignIn, "signin", "ok|fail",
                                  "no sign-in is waiting; put the line after \"tap-text Sign In\""));
    // Its answers are phrases of two words, which the game always listens to.
    commands.add("facebook", [](const std::string& words) -> std::string {
        if (plugins::DesktopScript::answerFacebook(words)) return "";
        return "facebook " + words +
               ": expected share success|fail|cancel, login ok|fail or permission ok|fail";
    });
}

void applyPluginOptions(const HostOptions& options) {
    plugins::Plugins::desktop().adMob().setLoadedPlacements(options.ads);
    plugins::DesktopActivity::getInstance().setInstalledApps(options.installed);
}
