// The AdMob stand-in: availability from the host's list, the reports of each
// way an ad can end, and the banner strip.
#include <gtest/gtest.h>

#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopScript.h"
#include "tests/plugins/PluginTest.h"

namespace plugintest {
namespace {

using plugins::Plugins;
using Lines = std::vector<std::string>;

class PluginAdMobTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        Plugins::adMob().setListener(&events);
    }

    AdEvents events;
};

// Goes through setAvailability() and reads the result back by placement name. Names are matched by
// exact case: "popup,interestial,Rewarded" makes only "interestial" available, while the other two
// entries are logged as unknown and don't spoil the valid one. The key is spelled "interestial"
// throughout, so a corrected spelling would be a different placement.
TEST_F(PluginAdMobTest, AvailabilityFollowsTheAdsList) {
    struct Case {
        std::string list;
        bool rewarded, banner, interstitial;
    };
    const std::vector<Case> cases = {
        {"all", true, true, true},
        {"none", false, false, false},
        {"rewarded,banner", true, true, false},
        {"popup,interestial,Rewarded", false, false, true},
        {"", false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.list);
        desktop().adMob().setAvailability(c.list);
        EXPECT_EQ(Plugins::adMob().isAvailable("rewarded"), c.rewarded);
        EXPECT_EQ(Plugins::adMob().isAvailable("banner"), c.banner);
        EXPECT_EQ(Plugins::adMob().isAvailable("interestial"), c.interstitial);
        EXPECT_FALSE(Plugins::adMob().isAvailable("popup"));
    }
    EXPECT_TRUE(logged("unknown placement \"popup\""));
    EXPECT_TRUE(logged("unknown placement \"Rewarded\""));
}

// The report arrives inside cache() itself, as no frame is run before the check. With only
// "banner" on the list, the request for "rewarded" ends in the error "no fill".
TEST_F(PluginAdMobTest, CacheReportsWhetherTheAdLoaded) {
    desktop().adMob().setAvailability("banner");
    Plugins::adMob().cache("banner");
    Plugins::adMob().cache("rewarded");
    EXPECT_EQ(events.lines, (Lines{"received banner", "failed rewarded no fill"}));
}

// Every outcome, given by the panel's button and by the script line, reports
// the same callbacks in the same order.
TEST_F(PluginAdMobTest, RewardedAdOutcomesReportInOrder) {
    struct Case {
        std::string word;
        std::string button;  // empty: the outcome has no button
        Lines expected;
    };
    // A reward is reported between presenting and dismissing, and closing early gives the same
    // lines without it. A failed ad has already reported willPresent, but no dismiss callbacks
    // follow. In "reward rewarded coin 1" the parts are the placement, the currency and the amount
    // cut to an integer.
    const std::vector<Case> cases = {
        {"reward",
         "Watch to the end",
         {"willPresent rewarded", "reward rewarded coin 1", "willDismiss rewarded", "didDismiss rewarded"}},
        {"close", "Close", {"willPresent rewarded", "willDismiss rewarded", "didDismiss rewarded"}},
        {"fail", "", {"willPresent rewarded", "failed rewarded no fill"}},
    };
    for (const Case& c : cases) {
        for (bool byButton : {false, true}) {
            if (byButton && c.button.empty()) continue;
            SCOPED_TRACE(c.word + (byButton ? " by button" : " by script"));
            // One listener serves all five rounds, so the lines of the round before must go first.
            events.lines.clear();
            Plugins::adMob().show("rewarded");
            // Stops here if the ad is not up, since neither a tap nor a script answer would then
            // mean anything.
            ASSERT_EQ(shownTitle(), "Rewarded ad");
            if (byButton) {
                tapOverlayButton(c.button);
            } else {
                EXPECT_TRUE(plugins::DesktopScript::answerAd(c.word));
            }
            EXPECT_EQ(events.lines, c.expected);
            EXPECT_FALSE(overlay().isShowingPanel());
            EXPECT_TRUE(desktop().adMob().shownAd().empty());
        }
    }
}

// The script word "reward" is accepted for this ad, so answerAd() returns true, but it ends the ad
// just as closing does: no reward line appears between willPresent and willDismiss.
TEST_F(PluginAdMobTest, InterstitialHasOnlyCloseAndNeverRewards) {
    Plugins::adMob().show("interestial");
    EXPECT_EQ(shownTitle(), "Advertisement");
    EXPECT_EQ(overlayButton("Watch to the end"), nullptr);
    EXPECT_TRUE(plugins::DesktopScript::answerAd("reward"));
    EXPECT_EQ(events.lines,
              (Lines{"willPresent interestial", "willDismiss interestial", "didDismiss interestial"}));
}

// A refused show leaves no panel and no report. This holds both for a placement without an ad and
// for a second show while one is on screen.
TEST_F(PluginAdMobTest, ShowsThatCannotHappenShowNothing) {
    desktop().adMob().setAvailability("interestial");
    Plugins::adMob().show("rewarded");
    EXPECT_FALSE(overlay().isShowingPanel());
    EXPECT_TRUE(logged("no ad loaded for \"rewarded\""));

    Plugins::adMob().show("interestial");
    Plugins::adMob().show("interestial");
    EXPECT_TRUE(logged("is on screen"));
    // The second ad is dropped, not queued: nothing waits behind the first, and only one
    // willPresent was reported.
    EXPECT_EQ(overlay().waitingPanels(), 0u);
    EXPECT_EQ(events.lines, (Lines{"willPresent interestial"}));
}

// An answer needs an ad on screen and a known word. A wrong word doesn't end the ad, so shownAd()
// still names it afterwards and a valid answer could follow.
TEST_F(PluginAdMobTest, AnswersWithoutAnAdOrWithAnUnknownWordFail) {
    EXPECT_FALSE(plugins::DesktopScript::answerAd("reward"));
    EXPECT_TRUE(logged("no ad is being shown"));
    Plugins::adMob().show("rewarded");
    EXPECT_FALSE(plugins::DesktopScript::answerAd("skip"));
    EXPECT_TRUE(logged("\"ad skip\" is not understood"));
    EXPECT_EQ(desktop().adMob().shownAd(), "rewarded");
}

// Showing the banner makes no listener report. Hiding it also hides the whole overlay here,
// because no panel is using it.
TEST_F(PluginAdMobTest, BannerIsAStripWithoutAPanel) {
    Plugins::adMob().show("banner");
    EXPECT_TRUE(desktop().adMob().isBannerShown());
    EXPECT_FALSE(overlay().isShowingPanel());
    EXPECT_TRUE(events.lines.empty());
    Plugins::adMob().hide("banner");
    EXPECT_FALSE(desktop().adMob().isBannerShown());
    EXPECT_FALSE(overlay().isVisible());
}

}  // namespace
}  // namespace plugintest
