// The Facebook listener: the time bonus of a successful share and the log
// lines of the plugin's reports, played through the desktop stand-in.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/platform/Log.h"
#include "engine/platform/RefPtr.h"
#include "game/category/GameSubjectScene.h"
#include "game/data/DataGameManager.h"
#include "game/data/DataSubjectManager.h"
#include "game/round/GameNoti.h"
#include "game/round/MainGame.h"
#include "game/social/TBFacebookListener.h"
#include "game/versus/GameOnline.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/facebook/FacebookPlugin.h"
#include "tests/support/GameTest.h"

namespace {

using plugins::FacebookReport;

class FacebookTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        plugins::Plugins::facebook().setListener(&listener);
    }

    // Runs `scene` and waits until its round's first question is on screen.
    MainGame* play(engine::Scene* scene) {
        engine::Director::getInstance()->runWithScene(scene);
        // A scene already running is replaced at the next frame.
        frames(1);
        MainGame* round = runningLayer<MainGame>();
        for (int i = 0; round && i < 600 && round->state != MainGame::kQuestionRunning; ++i) frames(1);
        return round;
    }

    static bool report(FacebookReport what) { return plugins::Plugins::desktop().facebook().report(what); }

    TBFacebookListener listener;
};

TEST_F(FacebookTest, ASuccessfulShareAddsTimeOnlyToARoundBeingPlayed) {
    struct Case {
        const char* name;
        engine::Scene* (*scene)();
        bool playing;
        int bonus;
    };
    const Case cases[] = {
        {"classic round", &MainGame::createScene, true, 180},
        {"versus round",
         +[] {
             DataGameManager* data = DataGameManager::getInstance();
             data->versusStakeIndex = 0;
             data->playerAvatarImage = "res/audience3.png";
             data->opponentAvatarImage = "res/audience5.png";
             return GameOnline::createScene();
         },
         true, 60},
        {"category round",
         +[] {
             DataSubjectManager::getInstance()->idSubject = 2;
             return GameSubjectScene::createScene();
         },
         true, 180},
        {"pushed-question round",
         +[] {
             DataGameManager* data = DataGameManager::getInstance();
             data->loadedQuestionCount = 0;
             data->loadQuestionFromJSON(R"({"arr":[["Pushed","a","b","c","d",1]]})");
             return GameNoti::createScene();
         },
         true, 180},
        {"round no longer played", &MainGame::createScene, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = c.scene();
        MainGame* round = play(scene);
        ASSERT_NE(round, nullptr);
        ASSERT_EQ(round->getParent(), scene);
        DataGameManager::getInstance()->isPlaying = c.playing;
        const int before = round->timeLeft;
        EXPECT_TRUE(report(FacebookReport::ShareSuccess));
        EXPECT_EQ(round->timeLeft - before, c.bonus);
        // A failed or cancelled share gives nothing.
        EXPECT_TRUE(report(FacebookReport::ShareFail));
        EXPECT_TRUE(report(FacebookReport::ShareCancel));
        EXPECT_EQ(round->timeLeft - before, c.bonus);
    }
}

TEST_F(FacebookTest, AShareWithNoRoundRunningGivesNoBonus) {
    // A round that has been left, still alive, and a screen whose main layer is no round.
    MainGame* round = play(MainGame::createScene());
    ASSERT_NE(round, nullptr);
    const engine::RefPtr<engine::Scene> left(engine::Director::getInstance()->getRunningScene());
    const int before = round->timeLeft;
    engine::Scene* other = engine::Scene::create();
    other->addChild(engine::Layer::create(), 0, 0);
    engine::Director::getInstance()->runWithScene(other);
    frames(1);
    DataGameManager::getInstance()->isPlaying = true;  // even if the flag says otherwise
    EXPECT_TRUE(report(FacebookReport::ShareSuccess));
    EXPECT_EQ(engine::Director::getInstance()->getRunningScene(), other);
    EXPECT_EQ(round->timeLeft, before);
}

TEST_F(FacebookTest, LoginAndPermissionReportsOnlyWriteTheirLogLines) {
    MainGame* round = play(MainGame::createScene());
    ASSERT_NE(round, nullptr);
    const int before = round->timeLeft;
    struct Case {
        FacebookReport report;
        const char* line;
    };
    const Case cases[] = {
        {FacebookReport::LoginOk, "##FB isLogin: 1, error: "},
        {FacebookReport::LoginFail, "##FB isLogin: 0, error: desktop stand-in: refused"},
        {FacebookReport::PermissionOk, "##FB onPermission: 1, error: "},
        {FacebookReport::PermissionFail, "##FB onPermission: 0, error: desktop stand-in: refused"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        const size_t lines = engine::Log::captured().size();
        EXPECT_TRUE(report(c.report));
        ASSERT_EQ(engine::Log::captured().size(), lines + 1);
        EXPECT_EQ(engine::Log::captured().back(), c.line);
    }
    EXPECT_EQ(round->timeLeft, before);
    listener.onAPI("me", "{\"id\":1}");
    EXPECT_EQ(engine::Log::captured().back(), "##FB onAPI: tag -> me, json -> {\"id\":1}");
}

TEST_F(FacebookTest, AReportWithNoListenerIsRefused) {
    plugins::Plugins::facebook().setListener(nullptr);
    EXPECT_FALSE(report(FacebookReport::ShareSuccess));
    EXPECT_TRUE(logged("Facebook: a report with no listener; ignored"));
}

}  // namespace
