#include "host/PluginCommands.h"

#include "host/HostOptions.h"
#include "host/ScriptCommands.h"
#include "plugins/Plugins.h"
#include "plugins/activity/DesktopActivity.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/desktop/DesktopScript.h"

namespace {

// A script command answered by one of DesktopScript's functions, which log
// the reason of a failure.
ScriptCommands::Handler answer(bool (*answerWord)(const std::string&), const std::string& command,
                               const std::string& words, const std::string& waitingFor) {
    return [=](const std::string& word) -> std::string {
        if (answerWord(word)) return "";
        return command + " " + word + ": expected " + words + " while " + waitingFor;
    };
}

}  // namespace

void registerPluginCommands(ScriptCommands& commands) {
    commands.add("ad",
                 answer(&plugins::DesktopScript::answerAd, "ad", "reward|close|fail", "an ad is shown"));
    commands.add("share", answer(&plugins::DesktopScript::answerShare, "share",
                                 "success|fail|cancel|fail-messenger", "a share is being made"));
    commands.add("signin", answer(&plugins::DesktopScript::answerSignIn, "signin", "ok|fail",
                                  "the sign-in prompt is shown"));
    commands.add("facebook", answer(&plugins::DesktopScript::answerFacebook, "facebook",
                                    "share success|fail|cancel, login ok|fail or permission ok|fail",
                                    "the game listens to Facebook"));
}

void applyPluginOptions(const HostOptions& options) {
    plugins::Plugins::desktop().adMob().setLoadedPlacements(options.ads);
    plugins::DesktopActivity::getInstance().setInstalledApps(options.installed);
}
