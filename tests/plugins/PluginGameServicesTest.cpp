// The game-services stand-in: sign-in, the best score per leaderboard and
// the leaderboard panel.
#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopScript.h"
#include "plugins/desktop/LeaderboardStore.h"
#include "tests/plugins/PluginTest.h"

namespace plugintest {
namespace {

using plugins::Plugins;

// Records sign-in statuses and submitted scores. The listener is registered after the base SetUp,
// whose reset would otherwise remove it.
class PluginGameServicesTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        Plugins::gameServices().setListener(&events);
    }

    std::string storePath() const { return dataDir() + "leaderboards.json"; }

    PlayEvents events;
};

TEST_F(PluginGameServicesTest, SignInAnswerSetsTheStatus) {
    struct Case {
        std::string word;
        std::string button;
        int status;
        bool signedIn;
    };
    const std::vector<Case> cases = {
        {"ok", "Sign in", plugins::GameServicesListener::kConnected, true},
        {"fail", "Cancel", plugins::DesktopGameServices::kSignInCancelled, false},
    };
    for (const Case& c : cases) {
        for (bool byButton : {false, true}) {
            SCOPED_TRACE(c.word + (byButton ? " by button" : " by script"));
            // Needed in each round: once "ok" has signed in, the next signIn() would connect
            // without a prompt and the title check would fail. The reset also forgets the
            // listener, so it is set again straight after.
            Plugins::reset();
            Plugins::gameServices().setListener(&events);
            events.statuses.clear();
            Plugins::gameServices().signIn();
            ASSERT_EQ(shownTitle(), "Google Play Games");
            if (byButton) {
                tapOverlayButton(c.button);
            } else {
                EXPECT_TRUE(plugins::DesktopScript::answerSignIn(c.word));
            }
            EXPECT_EQ(events.statuses, std::vector<int>{c.status});
            EXPECT_EQ(Plugins::gameServices().isSignedIn(), c.signedIn);
            EXPECT_FALSE(overlay().isShowingPanel());
        }
    }
}

// Walks through the prompt's states. Before signIn() there is nothing to answer. The word "maybe"
// is refused and leaves the prompt open, which is why "ok" still works after it. A further
// signIn() then reports the connection without showing a panel.
TEST_F(PluginGameServicesTest, SignInWhenSignedInConnectsAtOnce) {
    EXPECT_FALSE(plugins::DesktopScript::answerSignIn("ok"));
    EXPECT_TRUE(logged("no sign-in prompt"));
    Plugins::gameServices().signIn();
    EXPECT_FALSE(plugins::DesktopScript::answerSignIn("maybe"));
    EXPECT_TRUE(plugins::DesktopScript::answerSignIn("ok"));
    Plugins::gameServices().signIn();
    EXPECT_FALSE(overlay().isShowingPanel());
    // One status comes from the "ok" answer and one from the second signIn().
    EXPECT_EQ(events.statuses, (std::vector<int>{1000, 1000}));
}

// A score counts as best only when it is strictly higher than the stored one. For "Goldvane", 2000
// is best as the first score, 1500 is lower, the second 2000 only ties, 3000 is best again and
// 2500 is lower. "Weekly" has its own record, so 10 is best there.
TEST_F(PluginGameServicesTest, BestScorePerLeaderboardSurvivesAReopen) {
    Plugins::gameServices().submitScore("Goldvane", 2000);
    Plugins::gameServices().submitScore("Goldvane", 1500);
    Plugins::gameServices().submitScore("Goldvane", 2000);
    Plugins::gameServices().submitScore("Weekly", 10);
    Plugins::gameServices().submitScore("Goldvane", 3000);
    Plugins::gameServices().submitScore("Goldvane", 2500);
    EXPECT_EQ(events.submitted,
              (std::vector<std::string>{"Goldvane 2000 best", "Goldvane 1500", "Goldvane 2000",
                                        "Weekly 10 best", "Goldvane 3000 best", "Goldvane 2500"}));

    Plugins::reset();
    plugins::LeaderboardStore reopened(storePath());
    EXPECT_EQ(reopened.best("Goldvane"), 3000);
    EXPECT_EQ(reopened.best("Weekly"), 10);
    EXPECT_EQ(reopened.best("Monthly"), std::nullopt);
    EXPECT_EQ(desktop().gameServices().store().best("Goldvane"), 3000);
}

// Opens a store on each text. A file that isn't a JSON object gives no scores, and a value that
// isn't an integer is skipped with a log line. The number 1.5e3 equals 1500 but is still refused,
// because it isn't written as an integer.
TEST_F(PluginGameServicesTest, BadStoreFilesStartEmptyOrSkipBadEntries) {
    struct Case {
        std::string text;
        std::optional<long> goldvane;
        std::string logLine;
    };
    const std::vector<Case> cases = {
        {"not json", std::nullopt, "is not a JSON object"},
        {"[1, 2]", std::nullopt, "is not a JSON object"},
        {R"({"Goldvane": "lots", "Weekly": 5})", std::nullopt, "score of \"Goldvane\" is not an integer"},
        {R"({"Goldvane": 1.5e3})", std::nullopt, "score of \"Goldvane\" is not an integer"},
        {R"({"Goldvane": 700})", 700, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Rewritten before each store is opened, so the 800 submitted in one round can't show up
        // in the next.
        ASSERT_TRUE(engine::FileUtils::getInstance()->writeStringToFile(c.text, storePath()));
        plugins::LeaderboardStore store(storePath());
        EXPECT_EQ(store.best("Goldvane"), c.goldvane);
        if (!c.logLine.empty()) {
            EXPECT_TRUE(logged(c.logLine));
        }
        // 800 is a new best in every case, against no score or against 700. It shows that a bad
        // file doesn't stop later scores from being taken.
        EXPECT_TRUE(store.submit("Goldvane", 800));
    }
}

// Submitting needs no sign-in, but showing a leaderboard does. The score sent before signing in is
// kept and appears later, with its digits grouped by commas.
TEST_F(PluginGameServicesTest, LeaderboardPanelShowsTheBestScoreOnceSignedIn) {
    Plugins::gameServices().submitScore("Goldvane", 1234567);
    Plugins::gameServices().showLeaderboard("Goldvane");
    EXPECT_FALSE(overlay().isShowingPanel());
    EXPECT_TRUE(logged("not signed in"));

    Plugins::gameServices().signIn();
    ASSERT_TRUE(plugins::DesktopScript::answerSignIn("ok"));
    Plugins::gameServices().showLeaderboard("Goldvane");
    ASSERT_EQ(shownTitle(), "Goldvane");
    EXPECT_EQ(overlay().shownPanel()->text, "Your best: 1,234,567");
    tapOverlayButton("Close");
    EXPECT_FALSE(overlay().isShowingPanel());

    // Nothing was submitted to this leaderboard, so the panel opens with a text in place of a
    // number.
    Plugins::gameServices().showLeaderboard("Weekly");
    EXPECT_EQ(overlay().shownPanel()->text, "No score yet");
}

}  // namespace
}  // namespace plugintest
