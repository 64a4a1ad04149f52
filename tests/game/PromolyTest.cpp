// The interstitial and banner calls of the promotion client, and the stored
// server event read at start-up.
#include <gtest/gtest.h>

#include <ctime>

#include "engine/platform/UserDefault.h"
#include "game/data/DataGameManager.h"
#include "game/promo/Promoly.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/GameTest.h"

namespace {

class PromolyTest : public testsupport::GameTest {
protected:
    // How many of `tries` calls showed the interstitial (each closed again).
    int shown(int chance, bool force, int tries) {
        // Works by comparing the plugin's call count before and after each showAdmob. The count
        // keeps growing across calls, so a rise, not its value, marks a shown ad.
        plugins::DesktopAdMob& adMob = plugins::Plugins::desktop().adMob();
        int count = 0;
        for (int i = 0; i < tries; ++i) {
            const size_t before = adMob.calls().count("show interestial");
            Promoly::GI()->showAdmob(chance, force);
            if (adMob.calls().count("show interestial") > before) {
                ++count;
                adMob.finish(plugins::AdOutcome::Close);
            }
        }
        return count;
    }
};

TEST_F(PromolyTest, InterstitialChanceSetsHowOftenItShows) {
    struct Case {
        int chance;
        int minimum, maximum;  // of 1000 forced calls
    };
    // The ranges centre on (chance - 1) tenths: 3 gives about 200 of 1000 and 10 about 900, while
    // 1 gives none and 11 gives all. With independent draws the 50 either side is roughly four
    // standard deviations or more, so a chance failure is rare.
    for (Case c : {Case{1, 0, 0}, Case{3, 150, 250}, Case{10, 850, 950}, Case{11, 1000, 1000}}) {
        SCOPED_TRACE(c.chance);
        // Forced, because a thousand calls in a tight loop would otherwise be held back by the
        // forty-second gap.
        const int count = shown(c.chance, true, 1000);
        EXPECT_GE(count, c.minimum);
        EXPECT_LE(count, c.maximum);
    }
    EXPECT_TRUE(Promoly::GI()->isInterstitialRequested);
}

TEST_F(PromolyTest, UnforcedInterstitialsKeepFortySecondsApart) {
    const double now = static_cast<double>(std::time(nullptr));
    struct Case {
        const char* name;
        double secondsSinceLast;
        bool force;
        int expected;
    };
    for (Case c : {Case{"10 s ago, not forced", 10, false, 0}, Case{"41 s ago, not forced", 41, false, 1},
                   Case{"10 s ago, forced", 10, true, 1}}) {
        SCOPED_TRACE(c.name);
        // Backdating the last show stands in for waiting. Chance 11 takes the random draw out, so
        // the gap and the force flag alone decide the result.
        Promoly::GI()->lastInterstitialTime = now - c.secondsSinceLast;
        EXPECT_EQ(shown(11, c.force, 1), c.expected);
    }
    // The last row set this time to now - 10, so the check passes only if the forced show moved it
    // forward.
    EXPECT_GE(Promoly::GI()->lastInterstitialTime, now);
}

TEST_F(PromolyTest, AdsShowOnlyWhenLoadedAndTheRequestCountsEitherWay) {
    struct Case {
        const char* availability;
        bool loaded;
    };
    for (const Case c : {Case{"all", true}, Case{"none", false}}) {
        SCOPED_TRACE(c.availability);
        plugins::DesktopAdMob& adMob = plugins::Plugins::desktop().adMob();
        adMob.setAvailability(c.availability);
        // Cleared in each row, because the row before leaves it true and would hide a request that
        // was not counted.
        Promoly::GI()->isInterstitialRequested = false;
        // The banner count carries over from row to row, so the check below uses the difference
        // from this starting value.
        const size_t shows = adMob.calls().count("show banner");
        // Forced calls at chance 11 pass both the gap and the draw, which leaves availability to
        // decide between 5 and 0.
        EXPECT_EQ(shown(11, true, 5), c.loaded ? 5 : 0);
        Promoly::GI()->showBanner();
        Promoly::GI()->hideAdmob("banner");
        EXPECT_EQ(adMob.calls().count("show banner") - shows, c.loaded ? 1u : 0u);
        EXPECT_TRUE(adMob.calls().contains("hide banner"));
        EXPECT_TRUE(Promoly::GI()->isInterstitialRequested);
    }
}

using StoredEventTest = testsupport::GameTest;

TEST_F(StoredEventTest, StartUpLoadsTheStoredEvent) {
    struct Case {
        const char* name;
        const char* stored;
        int id, type, state, reward;
        const char* banner;
        const char* link;
        const char* package;
        const char* eventName;
    };
    // Members fall back one by one: a missing "lb" gives an empty banner link while the rest load.
    // A string for "i" reads as 0 and a number for "lb" as empty text, and text that does not
    // parse gives an all-default record.
    const Case cases[] = {
        {"nothing stored", "", 0, 0, 0, 0, "", "", "", ""},
        {"all eight members",
         R"({"i":12,"t":1,"s":2,"r":500,"lb":"http://x/b.jpg","le":"http://x/e","p":"com.x","n":"Quiz week"})",
         12, 1, 2, 500, "http://x/b.jpg", "http://x/e", "com.x", "Quiz week"},
        {"no banner link", R"({"i":3,"t":0,"s":1,"r":0,"le":"http://x/e","p":"","n":"n"})", 3, 0, 1, 0, "",
         "http://x/e", "", "n"},
        {"not json", "{i:3", 0, 0, 0, 0, "", "", "", ""},
        {"wrong types", R"({"i":"3","lb":7})", 0, 0, 0, 0, "", "", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefault::getInstance()->setStringForKey("events", c.stored);
        // Has to follow the write to "events", since it reads that key again and fills
        // currentEvent.
        DataGameManager::getInstance()->initEvent();
        // Fetched again after each load and not owned here; currentEvent keeps ownership.
        const Events* event = DataGameManager::getInstance()->currentEvent.get();
        // Even an empty or broken value must produce an event object; the assert also guards the
        // calls below from a null pointer.
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(event->getIdEvent(), c.id);
        EXPECT_EQ(event->getTypeEvent(), c.type);
        EXPECT_EQ(event->getStateEvent(), c.state);
        EXPECT_EQ(event->getReward(), c.reward);
        EXPECT_EQ(event->getLinkBanner(), c.banner);
        EXPECT_EQ(event->getLinkEvent(), c.link);
        EXPECT_EQ(event->getPackage(), c.package);
        EXPECT_EQ(event->getName(), c.eventName);
        EXPECT_FALSE(event->isShowing);
    }
    // Checked after the loop, so the line logged for the second row must still be in the capture.
    EXPECT_TRUE(logged("strEvent {\"i\":12"));
}

TEST_F(StoredEventTest, AStoredValueNestedAMillionDeepLoadsAsAnEmptyRecord) {
    // A parser that recurses once per bracket could run out of stack at this depth, which would
    // end the whole test program and not just fail a check.
    const size_t depth = 1000000;
    const std::string nested = std::string(depth, '[') + std::string(depth, ']');
    // The nesting is tried as the whole value and as the "i" member, so it is met both at the top
    // level and inside an object; each must give id 0.
    for (const std::string& stored : {nested, "{\"i\":" + nested + "}"}) {
        engine::UserDefault::getInstance()->setStringForKey("events", stored);
        DataGameManager::getInstance()->initEvent();
        ASSERT_NE(DataGameManager::getInstance()->currentEvent, nullptr);
        EXPECT_EQ(DataGameManager::getInstance()->currentEvent->getIdEvent(), 0);
    }
}

}  // namespace
