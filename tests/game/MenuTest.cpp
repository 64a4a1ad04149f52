// The main menu: its layout, the button handlers, the leaderboard prompt, the
// promotion web view, sharing, the interstitial of each build and the rate
// prompt.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/base/View.h"
#include "engine/media/Image.h"
#include "engine/media/Screenshot.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/HelloWorld.h"
#include "game/bridge/MakerLinks.h"
#include "game/bridge/NativeAdapter.h"
#include "game/category/SubjectScene.h"
#include "game/data/DataGameManager.h"
#include "game/data/StoreKeys.h"
#include "game/promo/Promoly.h"
#include "game/round/MainGame.h"
#include "game/social/TBPlayListener.h"
#include "game/ui/DialogSetting.h"
#include "game/versus/FindCompetitor.h"
#include "plugins/Plugins.h"
#include "plugins/activity/DesktopActivity.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/GameTest.h"

using engine::Button;
using engine::Director;
using engine::UserDefault;
using plugins::DesktopActivity;

namespace {

constexpr const char* kPackage = "studio.quorro.trial";
constexpr const char* kLinkWeb = "https://quorro.studio/gift/page";
constexpr const char* kLinkInstall = "https://store.example/trial";

class MenuTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // An interstitial panel would cover the menu and take the taps.
        platform().adMob().setAvailability("none");
    }

    // Between the rows of one table: the data hub, the sign-in flag, the activity.
    static void resetShared() {
        DataGameManager::destroyInstance();
        TBPlayListener::isShowLeaderboard = false;
        activity().clearCalls();
        activity().setInstalledApps({});
    }

    static DesktopActivity& activity() { return DesktopActivity::getInstance(); }
    static plugins::DesktopPlatform& platform() { return plugins::Plugins::desktop(); }
    static UserDefault* store() { return UserDefault::getInstance(); }

    // Launches the game and returns the menu it opens on.
    HelloWorld* launchMenu() {
        launch();
        return runningLayer<HelloWorld>();
    }

    // Runs a freshly built menu scene and returns its layer.
    HelloWorld* openMenu(bool isBack) {
        Director::getInstance()->runWithScene(HelloWorld::createScene(isBack));
        frames(1);
        return runningLayer<HelloWorld>();
    }

    // The promoted app as the server would configure it, with the web view live.
    HelloWorld* openPromotionMenu() {
        DataGameManager* data = DataGameManager::getInstance();
        data->isReview = false;
        data->setPackageInstall(kPackage);
        data->setLinkWeb(kLinkWeb);
        data->setLinkInstall(kLinkInstall);
        return openMenu(false);
    }

    static std::vector<DesktopActivity::Call> activityCalls(const std::string& method) {
        std::vector<DesktopActivity::Call> found;
        for (const auto& call : activity().getCalls()) {
            if (call.method == method) found.push_back(call);
        }
        return found;
    }

    // Taps the button of the simulated platform's panel that has this title.
    void tapOverlayButton(const std::string& title) {
        for (const auto& entry : engine::SceneLister::list(Director::getInstance()->getOverlay(), true)) {
            if (entry.className == "Button" && entry.text == title) {
                tap(entry.worldBox.getMidX(), entry.worldBox.getMidY());
                return;
            }
        }
        ADD_FAILURE() << "no overlay button " << title;
    }

    static void expectBottomRow(HelloWorld* menu, bool visible) {
        for (Button* button : {menu->btnMoreGame, menu->btnSetting, menu->btnShare}) {
            EXPECT_EQ(button->isVisible(), visible);
        }
    }

    // A seed whose first draw of 1..10 is 9: showAdmob(10) shows, showAdmob(9) does not.
    static uint32_t seedDrawingNine() {
        // A tenth of all seeds qualify; a thousand without one means the draw is broken.
        for (uint32_t seed = 1; seed <= 1000; ++seed) {
            engine::Random::seed(seed);
            if (engine::Random::random(1, 10) == 9) return seed;
        }
        ADD_FAILURE() << "no seed among the first 1000 draws 9 from 1..10";
        return 0;
    }

    // Builds a menu scene on a draw of 9 and tells whether the interstitial showed.
    bool interstitialShownOnBuild(bool isBack) {
        platform().adMob().setAvailability("interestial");
        DataGameManager::getInstance();
        const size_t before = platform().adMob().calls().count("show interestial");
        engine::Random::seed(seedDrawingNine());
        HelloWorld::createScene(isBack);
        return platform().adMob().calls().count("show interestial") > before;
    }
};

TEST_F(MenuTest, MoneyIsShownWithGroupedDigits) {
    const struct {
        int stored;
        const char* text;
    } cases[] = {
        {1234567, "MONEY: 1,234,567"}, {0, "MONEY: 0"}, {999, "MONEY: 999"}, {150000, "MONEY: 150,000"}};
    for (const auto& c : cases) {
        store()->setIntegerForKey(StoreKeys::kScore, c.stored);
        HelloWorld* menu = openMenu(false);
        EXPECT_EQ(menu->money, c.stored);
        EXPECT_EQ(menu->getMoneyLabel()->getString(), c.text);
    }
}

// The host refuses to start without the pictures the menu opens with: a
// picture the menu comes to draw must be on the list it checks.
TEST_F(MenuTest, EveryPictureTheOpeningMenuShowsIsOneTheHostChecks) {
    openMenu(false);
    const std::vector<const char*>& checked = HelloWorld::picturesAtStart();
    size_t pictures = 0;
    for (const auto& entry : listing(true)) {
        if (entry.image.empty() || entry.image == "-") continue;
        ++pictures;
        EXPECT_NE(std::find(checked.begin(), checked.end(), entry.image), checked.end()) << entry.image;
    }
    EXPECT_GT(pictures, 0u);
}

TEST_F(MenuTest, LayerIsBuiltWithTheBannerHiddenAndTheSettingsDialogHidden) {
    HelloWorld* menu = openMenu(false);
    EXPECT_TRUE(platform().adMob().calls().contains("hide banner"));
    ASSERT_NE(menu->dialogSetting, nullptr);
    EXPECT_EQ(menu->dialogSetting->getParent(), menu);
    EXPECT_FALSE(menu->dialogSetting->isVisible());
    EXPECT_FALSE(menu->dialogSetting->isShown());
    ASSERT_NE(menu->dialogSetting->getBtnX(), nullptr);
    // One close button: the dialog is given it once.
    int closeButtons = 0;
    for (const auto& entry : listing()) closeButtons += entry.image == "res/BtnCloserankNormal.png";
    EXPECT_EQ(closeButtons, 1);
    // The rate prompt exists but stays out of the scene until it is due.
    ASSERT_TRUE(menu->dialogRate);
    EXPECT_EQ(menu->dialogRate->getParent(), nullptr);
    EXPECT_EQ(menu->dialogRate->getContentLabel()->getString(),
              "Please rate and review for game! Thank you!");
    EXPECT_EQ(menu->dialogSignIn, nullptr);
    EXPECT_EQ(menu->btnInstall, nullptr);
}

TEST_F(MenuTest, OnANarrowFrameOnlyTheBadgeAndTheBottomRowKeepTheirAspect) {
    // 450 x 900 is narrower than the design area: vertical scales shrink by (0.5 / 0.5625).
    Director::getInstance()->getView()->setFrameSize(450, 900);
    HelloWorld* menu = openMenu(false);
    const float corrected = 0.5f / (720.0f / 1280.0f);
    for (Button* button : {menu->btnMoreGame, menu->btnSetting, menu->btnShare}) {
        EXPECT_FLOAT_EQ(button->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(button->getScaleY(), corrected);
    }
    for (Button* button : {menu->btnStart, menu->btnRank, menu->btnArena, menu->btnCategory}) {
        EXPECT_FLOAT_EQ(button->getScaleY(), 1.0f);
    }
    engine::Node* badge =
        find([](const engine::Node* node) { return node->describeImage() == "res/huyhieu.png"; });
    ASSERT_NE(badge, nullptr);
    EXPECT_FLOAT_EQ(badge->getScaleY(), corrected);
    // The pulse grows the corrected box and brings it back.
    advance(0.8);
    EXPECT_NEAR(menu->btnMysteryBox->getScaleY(), corrected * 1.2f, 0.01);
    advance(0.8);
    EXPECT_NEAR(menu->btnMysteryBox->getScaleY(), corrected, 0.01);
}

TEST_F(MenuTest, EachMainButtonDoesItsOwnThing) {
    struct Case {
        const char* name;
        std::function<Button*(HelloWorld*)> button;
        std::function<void(HelloWorld*)> check;
    };
    const std::vector<Case> cases = {
        {"start opens the classic round", [](HelloWorld* m) { return m->btnStart; },
         [this](HelloWorld*) {
             settle();
             EXPECT_NE(runningLayer<MainGame>(), nullptr);
         }},
        {"arena picks the avatars and opens the opponent search", [](HelloWorld* m) { return m->btnArena; },
         [this](HelloWorld*) {
             EXPECT_EQ(DataGameManager::getInstance()->playerAvatarImage, "res/audience1.png");
             EXPECT_EQ(DataGameManager::getInstance()->opponentAvatarImage, "res/audience2.png");
             settle();
             EXPECT_NE(runningLayer<FindCompetitor>(), nullptr);
         }},
        {"category opens the selection", [](HelloWorld* m) { return m->btnCategory; },
         [this](HelloWorld*) {
             settle();
             EXPECT_NE(runningLayer<SubjectScene>(), nullptr);
         }},
        {"more games opens the maker's store page", [](HelloWorld* m) { return m->btnMoreGame; },
         [](HelloWorld*) {
             EXPECT_EQ(activity().getCalls(),
                       (std::vector<DesktopActivity::Call>{{"openLink", {NativeAdapter::kMakerStorePage}}}));
         }},
        {"settings shows its dialog", [](HelloWorld* m) { return m->btnSetting; },
         [](HelloWorld* m) { EXPECT_TRUE(m->dialogSetting->isShown()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        resetShared();
        HelloWorld* menu = openMenu(false);
        tapNode(c.button(menu));
        c.check(menu);
    }
}

TEST_F(MenuTest, InReviewTheMysteryBoxActsAsMoreGames) {
    HelloWorld* menu = openMenu(false);
    ASSERT_TRUE(DataGameManager::getInstance()->isReview);
    tapNode(menu->btnMysteryBox);
    EXPECT_EQ(activity().getCalls(),
              (std::vector<DesktopActivity::Call>{{"openLink", {NativeAdapter::kMakerStorePage}}}));
    EXPECT_FALSE(menu->isOpenWebView);
    expectBottomRow(menu, true);
    EXPECT_TRUE(platform().analytics().calls().lines().empty());
}

TEST_F(MenuTest, WebViewOpensTheGiftPageWithAnInstallButtonAndClosesBackToTheRow) {
    HelloWorld* menu = openPromotionMenu();
    tapNode(menu->btnMysteryBox);
    EXPECT_TRUE(menu->isOpenWebView);
    EXPECT_TRUE(
        platform().analytics().calls().contains(std::string("logEvent open_gift_game item_id=") + kPackage));
    ASSERT_EQ(activityCalls("openLinkWebView").size(), 1u);
    EXPECT_EQ(activityCalls("openLinkWebView")[0].args, std::vector<std::string>{kLinkWeb});
    EXPECT_EQ(menu->btnMysteryBox->describeImage(), "res/out_normal.png");
    EXPECT_EQ(menu->btnMysteryBox->getPosition(), engine::Vec2(80, 50));
    EXPECT_EQ(menu->btnMysteryBox->getNumberOfRunningActions(), 0u);
    EXPECT_FLOAT_EQ(menu->btnMysteryBox->getScale(), 1.0f);
    expectBottomRow(menu, false);
    ASSERT_NE(menu->btnInstall, nullptr);
    EXPECT_EQ(menu->btnInstall->getPosition(), engine::Vec2(360, 50));
    EXPECT_EQ(menu->btnInstall->describeImage(), "res/install.png");

    tapNode(menu->btnMysteryBox);
    EXPECT_FALSE(menu->isOpenWebView);
    EXPECT_EQ(activityCalls("closeWebView").size(), 1u);
    EXPECT_EQ(menu->btnInstall, nullptr);
    EXPECT_EQ(find([](const engine::Node* n) { return n->describeImage() == "res/install.png"; }), nullptr);
    EXPECT_EQ(menu->btnMysteryBox->describeImage(), "res/mystery_box.png");
    EXPECT_EQ(menu->btnMysteryBox->getPosition(), engine::Vec2(110, 100));
    expectBottomRow(menu, true);
    // The pulse is not started again.
    EXPECT_EQ(menu->btnMysteryBox->getNumberOfRunningActions(), 0u);
}

TEST_F(MenuTest, WithThePromotedAppInstalledTheWebViewShowsTheMakersSiteAndNoInstallButton) {
    activity().setInstalledApps({kPackage});
    HelloWorld* menu = openPromotionMenu();
    tapNode(menu->btnMysteryBox);
    EXPECT_TRUE(menu->isOpenWebView);
    ASSERT_EQ(activityCalls("openLinkWebView").size(), 1u);
    EXPECT_EQ(activityCalls("openLinkWebView")[0].args, std::vector<std::string>{MakerLinks::kWebSite});
    EXPECT_EQ(menu->btnInstall, nullptr);
    EXPECT_TRUE(platform().analytics().calls().lines().empty());
    expectBottomRow(menu, false);
}

TEST_F(MenuTest, InstallButtonOpensTheInstallLinkAndClosesTheWebView) {
    HelloWorld* menu = openPromotionMenu();
    tapNode(menu->btnMysteryBox);
    ASSERT_NE(menu->btnInstall, nullptr);
    tapNode(menu->btnInstall);
    EXPECT_TRUE(platform().analytics().calls().contains(std::string("logEvent install_trial_game item_id=") +
                                                        kPackage));
    ASSERT_EQ(activityCalls("openLink").size(), 1u);
    EXPECT_EQ(activityCalls("openLink")[0].args, std::vector<std::string>{kLinkInstall});
    EXPECT_EQ(activityCalls("closeWebView").size(), 1u);
    EXPECT_EQ(menu->btnInstall, nullptr);
    EXPECT_FALSE(menu->isOpenWebView);
    expectBottomRow(menu, true);
    frames(2);  // the removed button is released at the end of the frame
    EXPECT_EQ(find([](const engine::Node* n) { return n->describeImage() == "res/install.png"; }), nullptr);
}

TEST_F(MenuTest, EveryDialogDimsTheMoneyLabelWithTheRestOfTheMenu) {
    // The brightest pixel of the money label as the player sees it.
    const auto labelBrightness = [] {
        HelloWorld* menu =
            dynamic_cast<HelloWorld*>(Director::getInstance()->getRunningScene()->getChildByTag(0));
        const engine::Label* label = menu->getMoneyLabel();
        const engine::Rect box = label->getNodeToWorldTransform().applyToRect(
            engine::Rect(0, 0, label->getContentSize().width, label->getContentSize().height));
        engine::Image* frame = engine::Screenshot::capture(720, 1280);
        int brightest = 0;
        for (int y = static_cast<int>(1280 - box.getMaxY()); y < static_cast<int>(1280 - box.getMinY());
             ++y) {
            for (int x = static_cast<int>(box.getMinX()); x < static_cast<int>(box.getMaxX()); ++x) {
                const engine::Color4B pixel = frame->getPixel(x, y);
                brightest = std::max({brightest, static_cast<int>(pixel.r), static_cast<int>(pixel.g),
                                      static_cast<int>(pixel.b)});
            }
        }
        return brightest;
    };
    const struct {
        const char* name;
        std::function<void(HelloWorld*)> open;
    } cases[] = {
        {"sign-in prompt", [this](HelloWorld* m) { tapNode(m->btnRank); }},
        {"rate prompt",
         [](HelloWorld*) {
             store()->setIntegerForKey(StoreKeys::kFinishedRounds, 5);
             Director::getInstance()->runWithScene(HelloWorld::createScene(true));
         }},
        {"settings", [this](HelloWorld* m) { tapNode(m->btnSetting); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetShared();
        store()->setBoolForKey(StoreKeys::kRatePromptShown, false);
        store()->setIntegerForKey(StoreKeys::kFinishedRounds, 0);
        HelloWorld* menu = openMenu(false);
        const int undimmed = labelBrightness();
        ASSERT_GT(undimmed, 200);
        c.open(menu);
        advance(1.2);
        // Black at alpha 170 leaves a third of the brightness.
        EXPECT_LT(labelBrightness(), undimmed / 2);
    }
}

TEST_F(MenuTest, LeaderboardPromptIsMadeOnceAndBlocksTheMenu) {
    HelloWorld* menu = launchMenu();
    tapNode(menu->btnRank);
    Dialog* prompt = menu->dialogSignIn;
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(prompt->isShown());
    EXPECT_EQ(prompt->getContentLabel()->getString(), "Please Sign In GameCenter to show Leaderboard.");
    EXPECT_EQ(prompt->getBtnOne()->getTitleText(), "Sign In");
    EXPECT_EQ(prompt->getBtnTwo()->getTitleText(), "Cancel");
    EXPECT_EQ(prompt->getLocalZOrder(), 2);
    // The menu beneath takes no touch while the prompt is up.
    tapNode(menu->btnStart);
    settle();
    EXPECT_EQ(runningLayer<HelloWorld>(), menu);

    tapNode(prompt->getBtnTwo());
    EXPECT_FALSE(prompt->isShown());
    EXPECT_FALSE(TBPlayListener::isShowLeaderboard);
    tapNode(menu->btnRank);
    EXPECT_EQ(menu->dialogSignIn, prompt);
    EXPECT_TRUE(prompt->isShown());
    int prompts = 0;
    for (const auto& entry : listing())
        prompts += entry.text == "Please Sign In GameCenter to show Leaderboard.";
    EXPECT_EQ(prompts, 1);
}

TEST_F(MenuTest, SigningInFromThePromptOpensTheLeaderboardOnceConnected) {
    HelloWorld* menu = launchMenu();
    tapNode(menu->btnRank);
    tapNode(menu->dialogSignIn->getBtnOne());
    EXPECT_FALSE(menu->dialogSignIn->isShown());
    EXPECT_TRUE(TBPlayListener::isShowLeaderboard);
    plugins::DesktopGameServices& services = platform().gameServices();
    EXPECT_TRUE(services.calls().contains("signIn"));
    EXPECT_FALSE(services.calls().contains("showLeaderboard Goldvane"));
    ASSERT_TRUE(services.finishSignIn(true));
    EXPECT_EQ(services.calls().count("showLeaderboard Goldvane"), 1u);
    EXPECT_FALSE(TBPlayListener::isShowLeaderboard);
    // Signed in, the button goes straight to the leaderboard.
    tapOverlayButton("Close");
    tapNode(menu->btnRank);
    EXPECT_EQ(services.calls().count("showLeaderboard Goldvane"), 2u);
    EXPECT_FALSE(menu->dialogSignIn->isShown());
}

TEST_F(MenuTest, ConnectionStatusShowsTheLeaderboardOnlyWhenConnectedAndAskedFor) {
    launch();
    const struct {
        int status;
        bool asked;
        bool shown;
        bool stillAsked;
    } cases[] = {{1000, true, true, false},
                 {1000, false, false, false},
                 {1001, true, false, true},
                 {0, true, false, true}};
    plugins::DesktopGameServices& services = platform().gameServices();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        TBPlayListener::isShowLeaderboard = c.asked;
        const size_t before = services.calls().count("showLeaderboard Goldvane");
        services.getListener()->onConnectionStatusChanged(c.status);
        EXPECT_EQ(services.calls().count("showLeaderboard Goldvane") - before, c.shown ? 1u : 0u);
        EXPECT_EQ(TBPlayListener::isShowLeaderboard, c.stillAsked);
    }
}

TEST_F(MenuTest, ShareSendsTheAppLinkOnlyForATapThatEndsOnTheButton) {
    struct Case {
        const char* name;
        std::function<void(const engine::Vec2&)> touch;
        size_t shares;
    };
    const std::vector<Case> cases = {
        {"tap", [this](const engine::Vec2& at) { tap(at.x, at.y); }, 1},
        {"ended elsewhere",
         [this](const engine::Vec2& at) {
             down(at.x, at.y);
             move(360, 900);
             up(360, 900);
         },
         0},
        {"cancelled",
         [this](const engine::Vec2& at) {
             down(at.x, at.y);
             cancel();
         },
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plugins::Plugins::reset();
        platform().adMob().setAvailability("none");
        HelloWorld* menu = openMenu(false);
        c.touch(menu->btnShare->getPosition());
        const plugins::DesktopShare& share = platform().share();
        const auto& lines = share.calls().lines();
        EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                                [](const std::string& line) { return line.rfind("nativeShare ", 0) == 0; }),
                  static_cast<long>(c.shares));
        if (c.shares) {
            EXPECT_EQ(share.calls().lastArgs("nativeShare").back(), MakerLinks::kAppLink);
        }
    }
}

TEST_F(MenuTest, EachBuildCountsAnOpeningAndAsksForTheInterstitial) {
    const struct {
        const char* name;
        bool isBack;
        bool rated;
        bool shown;  // on a draw of 9, only showAdmob(10, true) shows
    } cases[] = {{"return from a round", true, false, true},
                 {"launch", false, false, false},
                 {"return after rating", true, true, false}};
    int opened = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store()->setBoolForKey(StoreKeys::kRated, c.rated);
        EXPECT_EQ(interstitialShownOnBuild(c.isBack), c.shown);
        EXPECT_EQ(store()->getIntegerForKey(StoreKeys::kCountOpen, 0), ++opened);
        EXPECT_TRUE(Promoly::GI()->isInterstitialRequested);
    }
}

TEST_F(MenuTest, RatePromptIsDueOnlyOnAReturnAfterFiveWinningRounds) {
    const struct {
        const char* name;
        bool isBack;
        int rounds;
        bool rated;
        bool shownBefore;
        bool due;
    } cases[] = {{"fifth winning round", true, 5, false, false, true},
                 {"later rounds too", true, 9, false, false, true},
                 {"four rounds", true, 4, false, false, false},
                 {"at launch", false, 5, false, false, false},
                 {"already rated", true, 5, true, false, false},
                 {"already shown", true, 5, false, true, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store()->setIntegerForKey(StoreKeys::kFinishedRounds, c.rounds);
        store()->setBoolForKey(StoreKeys::kRated, c.rated);
        store()->setBoolForKey(StoreKeys::kRatePromptShown, c.shownBefore);
        Promoly::GI()->isInterstitialRequested = false;
        HelloWorld* menu = openMenu(c.isBack);
        EXPECT_EQ(menu->dialogRate->getParent() == menu && menu->dialogRate->isShown(), c.due);
        // When the prompt shows it takes the place of the interstitial.
        EXPECT_EQ(Promoly::GI()->isInterstitialRequested, !c.due);
        EXPECT_EQ(store()->getBoolForKey(StoreKeys::kRatePromptShown, false), c.due || c.shownBefore);
    }
}

TEST_F(MenuTest, RatePromptButtons) {
    const struct {
        const char* name;
        bool rate;
    } cases[] = {{"NO", false}, {"RATE", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetShared();
        store()->setBoolForKey(StoreKeys::kRatePromptShown, false);
        store()->setBoolForKey(StoreKeys::kRated, false);
        store()->setIntegerForKey(StoreKeys::kFinishedRounds, 5);
        HelloWorld* menu = openMenu(true);
        ASSERT_TRUE(menu->dialogRate->isShown());
        EXPECT_EQ(menu->dialogRate->getLocalZOrder(), 2);
        EXPECT_EQ(menu->dialogRate->getBtnOne()->getTitleText(), "RATE");
        EXPECT_EQ(menu->dialogRate->getBtnTwo()->getTitleText(), "NO");
        Director::getInstance()->pause();
        tapNode(c.rate ? menu->dialogRate->getBtnOne() : menu->dialogRate->getBtnTwo());
        EXPECT_FALSE(menu->dialogRate->isShown());
        EXPECT_FALSE(Director::getInstance()->isPaused());
        EXPECT_EQ(logged("rate now"), c.rate);
        EXPECT_EQ(activityCalls("rateApp").size(), c.rate ? 1u : 0u);
        EXPECT_EQ(store()->getBoolForKey(StoreKeys::kRated, false), c.rate);
        // The menu takes touches again.
        tapNode(menu->btnMoreGame);
        EXPECT_EQ(activityCalls("openLink").size(), 1u);
    }
}

// Plays a classic round from the menu that wins 200 by stopping at question 2,
// and comes back to the menu.
class RatePromptRoundTest : public MenuTest {
protected:
    bool runUntil(const std::function<bool()>& done, double seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60) && !done(); ++i) frames(1);
        return done();
    }

    HelloWorld* playWinningRound(HelloWorld* menu) {
        tapNode(menu->btnStart);
        settle();
        MainGame* round = runningLayer<MainGame>();
        if (!round) return nullptr;
        const float answerY[] = {0, 460, 360, 260, 160};
        auto questionShown = [round](int n) {
            return [round, n] {
                return round->state == MainGame::kQuestionRunning && round->questionNumber == n;
            };
        };
        if (!runUntil(questionShown(1), 10)) return nullptr;
        tap(360, answerY[round->trueAnswer]);
        if (!runUntil(questionShown(2), 10)) return nullptr;
        tapNode(round->btnStop);
        tapNode(round->stopDialog->getBtnOne());
        if (!runUntil([round] { return round->resultDialog->isShown(); }, 10)) return nullptr;
        tapNode(round->resultDialog->getBtnOne());
        settle();
        return runningLayer<HelloWorld>();
    }
};

TEST_F(RatePromptRoundTest, ShownOnceAfterTheFifthWinningRoundAndNeverAgain) {
    store()->setIntegerForKey(StoreKeys::kFinishedRounds, 4);
    HelloWorld* menu = launchMenu();
    ASSERT_NE(menu, nullptr);
    menu = playWinningRound(menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(store()->getIntegerForKey(StoreKeys::kFinishedRounds, 0), 5);
    ASSERT_TRUE(menu->dialogRate->isShown());
    tapNode(menu->dialogRate->getBtnTwo());
    menu = playWinningRound(menu);
    ASSERT_NE(menu, nullptr);
    EXPECT_FALSE(menu->dialogRate->isShown());
    EXPECT_EQ(menu->dialogRate->getParent(), nullptr);
}

}  // namespace
