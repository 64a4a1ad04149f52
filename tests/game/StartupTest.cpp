// Launch, background and foreground, the AdMob callbacks and the promotion
// server's start-up requests.
#include <gtest/gtest.h>

#include <chrono>
#include <mutex>
#include <thread>

#include "engine/base/Director.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WallClock.h"
#include "engine/ui/Label.h"
#include "game/app/GameApplication.h"
#include "game/app/HelloWorld.h"
#include "game/data/DataGameManager.h"
#include "game/promo/Promoly.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/GameTest.h"
#include "tests/support/LoopbackServer.h"

using engine::Director;

namespace {

using StartupTest = testsupport::GameTest;

TEST_F(StartupTest, PluginsComeUpInOrderAndTheMenuIsTheFirstScene) {
    // Removes the view the fixture provides, so launch has to create one itself. The name checked
    // below can then only come from the launch code.
    Director::getInstance()->setView(nullptr);
    launch();
    plugins::DesktopPlatform& platform = plugins::Plugins::desktop();
    // Compares the full list, so a plugin started twice, left out or moved to another place fails
    // the test, not just a missing one.
    EXPECT_EQ(platform.inits().lines(), (std::vector<std::string>{"share", "analytics", "push", "facebook",
                                                                  "ads", "adMob", "gameServices"}));
    EXPECT_TRUE(platform.adMob().calls().contains("cache rewarded"));
    EXPECT_TRUE(
        platform.share().calls().contains("setFileProviderAuthorities quorro.studio.mindrung.fileprovider"));
    engine::View* view = Director::getInstance()->getView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getName(), "QuorroMindrung");
    EXPECT_EQ(view->getDesignResolutionSize(), engine::Size(720, 1280));
    EXPECT_EQ(view->getResolutionPolicy(), engine::ResolutionPolicy::EXACT_FIT);
    // The interval is narrowed to float before comparing, because 1/60 has no exact binary form
    // and the float and double values differ in their last digits.
    EXPECT_FLOAT_EQ(static_cast<float>(Director::getInstance()->getAnimationInterval()), 1.0f / 60);
    auto* menu = runningLayer<HelloWorld>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getMoneyLabel()->getString(), "MONEY: 0");
}

// The counterpart of the launch without a view: the pointer must be the same before and after, so
// whatever holds the existing view stays valid.
TEST_F(StartupTest, AnExistingViewIsKeptAndOnlyConfigured) {
    engine::View* before = Director::getInstance()->getView();
    launch();
    EXPECT_EQ(Director::getInstance()->getView(), before);
}

TEST_F(StartupTest, IdentityIsGeneratedOnceAndKept) {
    launch();
    const std::string first = DataGameManager::getInstance()->getEmail();
    // A result of 0 from rfind with start position 0 means that the text begins with the prefix.
    EXPECT_EQ(first.rfind("tarnbeck", 0), 0u);
    // Strictly more than the prefix plus one, so at least two generated characters must follow it.
    EXPECT_GT(first.size(), std::string("tarnbeck").size() + 1);
    EXPECT_EQ(engine::UserDefault::getInstance()->getStringForKey("email", ""), first);
    EXPECT_TRUE(logged("email time "));
    // Dropping the singleton throws away the address held in memory. The same address after
    // initData can therefore only have been read back from UserDefault, not generated again.
    DataGameManager::destroyInstance();
    DataGameManager::getInstance()->initData();
    EXPECT_EQ(DataGameManager::getInstance()->getEmail(), first);
    EXPECT_EQ(DataGameManager::getInstance()->getCountry(), "");
    EXPECT_EQ(DataGameManager::getInstance()->getIdEvent(), -1);
    EXPECT_EQ(DataGameManager::getInstance()->getShowAd(), 0);
}

// As the rows show, 0 is idle, 1 an offered reward, 2 a reward earned, 3 one already used and 4 an
// ad closed without a reward. Closing the rewarded ad turns 0 and 1 into 4 but leaves 2 and 3
// alone, so a dismissal that follows the reward cannot take it away.
TEST_F(StartupTest, RewardStateFollowsTheAdMobCallbacks) {
    GameApplication* app = launch();
    struct Case {
        const char* name;
        int before;
        std::function<void()> callbacks;
        int after;
    };
    const std::vector<Case> cases = {
        {"reward from any state", 0, [&] { app->onReward("rewarded", "coin", 1); }, 2},
        {"reward then dismissal keeps 2", 1,
         [&] {
             app->onReward("rewarded", "coin", 1);
             app->onAdDidDismissScreen("rewarded");
         },
         2},
        {"dismissal without reward while offered", 1, [&] { app->onAdDidDismissScreen("rewarded"); }, 4},
        {"dismissal from idle", 0, [&] { app->onAdDidDismissScreen("rewarded"); }, 4},
        {"dismissal keeps a used reward", 3, [&] { app->onAdDidDismissScreen("rewarded"); }, 3},
        {"banner dismissal changes nothing", 1, [&] { app->onAdDidDismissScreen("banner"); }, 1},
        {"interstitial dismissal changes nothing", 1, [&] { app->onAdDidDismissScreen("interestial"); }, 1},
        {"other callbacks only log", 1,
         [&] {
             app->onAdReceived("rewarded");
             app->onAdWillPresentScreen("rewarded");
             app->onAdWillDismissScreen("rewarded");
             app->onAdWillLeaveApplication("rewarded");
         },
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row sets its own starting state, because the cases share one launched application
        // and would otherwise inherit the previous result.
        DataGameManager::getInstance()->rewardState = c.before;
        c.callbacks();
        EXPECT_EQ(DataGameManager::getInstance()->rewardState, c.after);
    }
    // The dismissal line carries the state before the change, since 1 becomes 4. The reward line
    // below carries 2, the state after it.
    EXPECT_TRUE(logged("admob adViewDidDismissScreen rewarded:1 "));
    EXPECT_TRUE(logged("admob reward rewarded:2 "));
}

TEST_F(StartupTest, TimeInTheBackgroundCountsOnlyDuringARound) {
    GameApplication* app = launch();
    DataGameManager* data = DataGameManager::getInstance();
    app->applicationDidEnterBackground();
    EXPECT_FALSE(Director::getInstance()->isAnimating());
    app->applicationWillEnterForeground();
    EXPECT_TRUE(Director::getInstance()->isAnimating());
    // Outside a round the trip to the background leaves no timestamp, so the return has nothing to
    // subtract and no time is charged to a later round.
    EXPECT_EQ(data->lastTimePlaying, 0);
    EXPECT_EQ(data->deltaTime, 0);

    // 2.9 s away during a round: truncated to whole seconds.
    int64_t now = 1766000000000;
    // The source reads the variable by reference, so raising it moves the clock for the
    // application without any real waiting. The values are milliseconds.
    engine::WallClock::setSource([&now] { return now; });
    data->isPlaying = true;
    app->applicationDidEnterBackground();
    EXPECT_EQ(data->lastTimePlaying, 1766000000000);
    EXPECT_TRUE(logged("lastTimePlaying is 1766000000000"));
    now += 2900;
    app->applicationWillEnterForeground();
    // 2900 ms divided by 1000 gives 2 with the fraction dropped; rounding would give 3.
    EXPECT_EQ(data->deltaTime, 2);
    EXPECT_TRUE(logged("deltaTime is 2 and lastTimePlaying 1766000000000"));
}

// The promotion server receives the configuration request at launch and the
// exit report on every trip to the background until an interstitial has been
// asked for.
class PromotionRequestTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The pattern catches any path below /Promoly/, so an unexpected request is recorded as
        // well and shows up in the counts.
        server.server().Get(R"(/Promoly/.*)",
                            [this](const httplib::Request& request, httplib::Response& response) {
                                // The handler runs on a thread of the server while the test reads
                                // the list from its own, so both sides take the same mutex.
                                std::lock_guard<std::mutex> lock(mutex);
                                std::string line = request.path + "?";
                                // Parameters arrive decoded and sorted by key, not in the order
                                // they were sent. Each ends in "&", which lets a test search for
                                // "cmd=0&" without also matching a longer value.
                                for (const auto& [key, value] : request.params)
                                    line += key + "=" + value + "&";
                                requests.push_back(line);
                                response.set_content("{}", "application/json");
                            });
        // Must happen before launch, because the configuration request goes out during launch and
        // would otherwise use the address set before.
        Promoly::setServerAddress(server.url(""));
    }

    // Returns a copy made under the lock, so callers can index it while further requests arrive.
    std::vector<std::string> received() {
        std::lock_guard<std::mutex> lock(mutex);
        return requests;
    }

    // Pumps frames until `count` requests arrived and every answer has been
    // handled (at most two seconds).
    void waitFor(size_t count) {
        // Both conditions matter: a request counts as arrived before its answer is handled, and
        // that answer can trigger the next request. Running out of passes is not reported here;
        // the caller's own checks decide.
        for (int i = 0; i < 200 && (received().size() < count ||
                                    engine::HttpClient::getInstance()->getPendingCount() > 0);
             ++i) {
            frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    testsupport::LoopbackServer server;
    std::mutex mutex;
    std::vector<std::string> requests;
};

TEST_F(PromotionRequestTest, ConfigurationRequestCarriesTheProfile) {
    // Stored before launch so that no address is generated. The space and "&" must be escaped by
    // the sender, or the server would cut the value short and see "co" as another parameter.
    engine::UserDefault::getInstance()->setStringForKey("email", "player one&co");
    launch();
    waitFor(1);
    // The configuration first; the house-ad request its answer leads to follows.
    ASSERT_GE(received().size(), 1u);
    const std::string request = received()[0];
    EXPECT_EQ(request.rfind("/Promoly/processRequest.php?", 0), 0u);
    // The parts are searched one by one, which keeps the check independent of their order. The
    // last one shows that an empty country is still sent.
    for (const char* part : {"cmd=0&", "typeos=1&", "version=3.3&", "package=studio.tb.zodivarizo&",
                             "typeadmob=1&", "user=player one&co&", "country=&"}) {
        EXPECT_NE(request.find(part), std::string::npos) << part << " in " << request;
    }
    EXPECT_TRUE(logged("response 200"));
}

TEST_F(PromotionRequestTest, ExitReportIsSentBeforeAnyInterstitialRequestAndNeverAfter) {
    GameApplication* app = launch();
    // The configuration, and the house-ad request that its empty answer leads to.
    waitFor(2);
    // The menu built at launch asked for an interstitial already.
    EXPECT_TRUE(Promoly::GI()->isInterstitialRequested);
    // Cleared by hand to reach the state before any interstitial request, which launch has already
    // left behind.
    Promoly::GI()->isInterstitialRequested = false;
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    waitFor(3);
    ASSERT_EQ(received().size(), 3u);
    // The two launch requests hold places 0 and 1, so the exit report must be the third entry.
    EXPECT_NE(received()[2].find("cmd=6&"), std::string::npos);
    EXPECT_NE(received()[2].find("typeos=1&"), std::string::npos);

    Promoly::GI()->showAdmob(1, true);
    app->applicationDidEnterBackground();
    app->applicationWillEnterForeground();
    // A fourth request is not expected, so this wait is meant to run its full two seconds and give
    // a stray report time to arrive. The count must still be three afterwards.
    waitFor(4);
    EXPECT_EQ(received().size(), 3u);
}

}  // namespace
