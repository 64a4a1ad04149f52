// The category round: its questions, what it adds to the category score, the
// walk-away at a question never loaded, and the way back to the selection.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/category/GameSubjectScene.h"
#include "game/category/SubjectScene.h"
#include "game/data/DataGameManager.h"
#include "game/data/DataSubjectManager.h"
#include "game/ui/Dialog.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/FixtureBanks.h"
#include "tests/support/RoundFixture.h"

using testsupport::FixtureBanks;

namespace {

class CategoryRoundTest : public testsupport::RoundFixture {
protected:
    // Each case starts its own round (startRound), not the fixture's classic one.
    void SetUp() override { GameTest::SetUp(); }

    // Forgets the banks the game has loaded, so the next round reads the new ones.
    static void forgetLoadedBanks() {
        DataGameManager::destroyInstance();
        DataSubjectManager::destroyInstance();
    }

    // The round fixture's helpers over a category round of category `id`, on a
    // category bank of `rows` rows a table, with question slots never filled
    // before, as right after launch.
    void startRound(int id, int rows = 20) {
        FixtureBanks::writeSubjectBank(banksDir(), rows);
        forgetLoadedBanks();
        // No rewarded ad, so no second-chance offer: a wrong answer is revealed.
        plugins::Plugins::desktop().adMob().setAvailability("banner,interestial");
        DataSubjectManager::getInstance()->idSubject = id;
        // A scene already running is replaced at the next frame.
        engine::Director::getInstance()->runWithScene(GameSubjectScene::createScene());
        frames(1);
        round = runningLayer<GameSubjectScene>();
        ASSERT_NE(round, nullptr);
    }

    // Answers right until question `number` is on screen.
    void reachQuestion(int number) {
        ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
        for (int guard = 0; guard < 15 && round->questionNumber < number; ++guard) {
            answer(round->trueAnswer);
            ASSERT_TRUE(runUntil(MainGame::kQuestionRunning)) << "question " << round->questionNumber;
        }
        ASSERT_EQ(round->questionNumber, number);
    }

    // Plays until the result dialog is shown.
    void finish() {
        for (int i = 0; i < 60 * 40 && !round->resultDialog->isShown(); ++i) frames(1);
        ASSERT_TRUE(round->resultDialog->isShown());
    }

    static int stored(const char* key) {
        return engine::UserDefault::getInstance()->getIntegerForKey(key, 0);
    }
};

TEST_F(CategoryRoundTest, AsksTheChosenCategoryWithoutReviewMode) {
    startRound(5);
    EXPECT_FALSE(DataGameManager::getInstance()->isReview);
    EXPECT_EQ(DataGameManager::getInstance()->loadedQuestionCount, 15);
    reachQuestion(3);
    EXPECT_EQ(round->btnQuestion->getTitleText().rfind("spoques Q", 0), 0u)
        << round->btnQuestion->getTitleText();
}

TEST_F(CategoryRoundTest, WhatTheRoundEarnsGoesToItsCategoryOnceUnlessThePlayerStops) {
    struct Case {
        const char* name;
        int id;
        const char* category;
        bool stop;  // stop on question 3, else win all fifteen
        int earned;
        const char* text;
    };
    const Case cases[] = {
        {"fifteen right", 4, "Nature", false, 150000, "Excellent! You've got 150,000 $."},
        {"stop on question 3", 1, "Science", true, 400, "Congratulation! You've got 400 $!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::UserDefault::getInstance()->setIntegerForKey("score", 1000);
        engine::UserDefault::getInstance()->setIntegerForKey(c.category, 50);
        startRound(c.id);
        if (c.stop) {
            reachQuestion(3);
            tapLifeline(kStopX);
            ASSERT_TRUE(round->stopDialog->isShown());
            tapNode(round->stopDialog->getBtnOne());
        } else {
            reachQuestion(15);
            answer(round->trueAnswer);
        }
        finish();
        EXPECT_EQ(round->resultDialog->getContentLabel()->getString(), c.text);
        // Ticks go on under the result; nothing is added again.
        advance(3);
        EXPECT_EQ(stored("score"), 1000 + c.earned);
        EXPECT_EQ(stored(c.category), c.stop ? 50 : 50 + c.earned);
        EXPECT_EQ(DataSubjectManager::getInstance()->pointOfSubject[static_cast<size_t>(c.id)],
                  stored(c.category));
    }
}

TEST_F(CategoryRoundTest, AWrongAnswerAddsItsSafePrizeToTheCategory) {
    startRound(0);
    reachQuestion(6);
    answer(wrongAnswer());
    finish();
    EXPECT_EQ(round->moneyWon, 2000);
    EXPECT_EQ(stored("Geography"), 2000);
}

TEST_F(CategoryRoundTest, AQuestionNeverLoadedEndsTheRoundAsAWalkAway) {
    startRound(3, 3);
    EXPECT_TRUE(logged("loadQuestion subject entques has only 3 questions"));
    reachQuestion(3);
    answer(round->trueAnswer);
    finish();
    EXPECT_TRUE(logged("question 4 has no playable question; the round ends as a walk-away"));
    EXPECT_EQ(round->questionNumber, 4);
    EXPECT_TRUE(round->isAnswerLocked);
    EXPECT_EQ(round->resultDialog->getContentLabel()->getString(), "Congratulation! You've got 600 $!");
    EXPECT_EQ(stored("score"), 600);
    EXPECT_EQ(stored("Entertainment"), 600);
    // The ladder is gone, so the result takes the tap.
    tapNode(round->resultDialog->getBtnOne());
    settle();
    EXPECT_NE(runningLayer<SubjectScene>(), nullptr);
}

TEST_F(CategoryRoundTest, ACategoryOutsideTheSixIsRefusedAndEarnsNothing) {
    for (const int id : {6, -1}) {
        SCOPED_TRACE(id);
        engine::UserDefault::getInstance()->setIntegerForKey("score", 1000);
        startRound(id);
        EXPECT_TRUE(logged("category " + std::to_string(id) + " does not exist"));
        EXPECT_FALSE(logged("loadQuestion sql file"));
        EXPECT_EQ(DataGameManager::getInstance()->loadedQuestionCount, 0);
        finish();
        EXPECT_EQ(round->questionNumber, 1);
        EXPECT_EQ(stored("score"), 1000);
        for (const char* category : {"Geography", "Science", "History", "Entertainment", "Nature", "Sport"}) {
            EXPECT_EQ(stored(category), 0) << category;
        }
    }
}

TEST_F(CategoryRoundTest, OkOnTheResultReturnsToTheSelection) {
    startRound(2);
    startQuestion();
    answer(wrongAnswer());
    finish();
    tapNode(round->resultDialog->getBtnOne());
    settle();
    EXPECT_NE(runningLayer<SubjectScene>(), nullptr);
}

}  // namespace
