// The classic round: its tick and states, the prize ladder, the end of the
// round and the walk-away.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/DataGameManager.h"
#include "game/round/MainGame.h"
#include "game/round/TimelineQuestionLayer.h"
#include "game/ui/Dialog.h"
#include "game/ui/MoneyText.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/RoundFixture.h"

using engine::Director;

namespace {

// The tests drive a live round through the fixture: advance() moves time on, taps and answer()
// feed it touches, and the assertions read the fields of round directly. The clock works in ticks
// of half a second, so the times below are mostly multiples of 0.5. Money is checked in two
// places, moneyWon on the round and the "score" key in UserDefault, and whether a round is on is
// read from the shared DataGameManager.
class RoundTest : public testsupport::RoundFixture {
protected:
    void SetUp() override {
        // Runs before the availability is set, so nothing the base set-up does can overwrite it.
        RoundFixture::SetUp();
        // No rewarded ad, so no second-chance offer: a wrong answer is revealed.
        plugins::Plugins::desktop().adMob().setAvailability("banner,interestial");
    }
};

TEST_F(RoundTest, FirstQuestionAppearsAboutTwoSecondsAfterTheStart) {
    // The two steps bracket the start: no question yet at 1.9 seconds, one running by 2.5.
    advance(1.9);
    EXPECT_NE(round->state, MainGame::kQuestionRunning);
    advance(0.6);
    EXPECT_EQ(round->state, MainGame::kQuestionRunning);
    EXPECT_EQ(round->btnQuestion->getTitleText(),
              DataGameManager::getInstance()->getQuestion(1)->getQuestion());
    EXPECT_EQ(round->timerLabel->getString(), "30");
    // Set while a round runs. The tests that play a round to its end check that it is cleared
    // again.
    EXPECT_TRUE(DataGameManager::getInstance()->isPlaying);
}

// The label shows whole seconds while the clock counts half-second ticks. The first tick already
// turns 30 into 29, and after 60 ticks the label reads 0 with the question still open. The tick
// after that ends it.
TEST_F(RoundTest, UnansweredQuestionRunsOutOnTheSixtyFirstTickAndPaysNothing) {
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    // A stored amount other than zero tells "pays nothing" apart from "wipes the money": it has to
    // read 500 again at the end.
    engine::UserDefault::getInstance()->setIntegerForKey("score", 500);
    advance(0.5);
    EXPECT_EQ(round->timerLabel->getString(), "29");
    // With the half second above this makes 60 ticks, 30 seconds in all, so the next step is the
    // 61st tick.
    advance(0.5 * 59);
    EXPECT_EQ(round->timerLabel->getString(), "0");
    EXPECT_EQ(round->state, MainGame::kQuestionRunning);
    advance(0.5);
    EXPECT_NE(round->state, MainGame::kQuestionRunning);
    finish();
    EXPECT_EQ(round->moneyWon, 0);
    EXPECT_EQ(storedScore(), 500);
    EXPECT_EQ(round->resultDialog->getContentLabel()->getString(), "Goodluck to you!");
    EXPECT_FALSE(DataGameManager::getInstance()->isPlaying);
}

TEST_F(RoundTest, RevealLastsFourTicksAndTheNextQuestionComesAboutThreeAndAHalfSecondsLater) {
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    answer(round->trueAnswer);
    EXPECT_EQ(round->state, MainGame::kReveal);
    EXPECT_TRUE(round->isAnswerLocked);
    int ticks = 0;
    // The limit of 10 ends the loop if the reveal never finishes, and the count check below then
    // fails instead of the test hanging.
    for (; round->state == MainGame::kReveal && ticks < 10; ++ticks) advance(0.5);
    EXPECT_EQ(ticks, 4);
    EXPECT_EQ(round->state, MainGame::kLadderDue);
    // The question number moves on before the ladder is shown, so from here it names the coming
    // question and not the one just answered.
    EXPECT_EQ(round->questionNumber, 2);
    advance(0.5);  // the ladder is shown on this tick
    ASSERT_EQ(round->state, MainGame::kWaiting);
    // Brackets the wait after the ladder tick: still waiting at 3.4 seconds, and the question must
    // be running within one more second.
    advance(3.4);
    EXPECT_EQ(round->state, MainGame::kWaiting);
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning, 1.0));
    EXPECT_EQ(round->timerLabel->getString(), "30");
}

// The same point is tapped twice, so the one difference is the ladder. Half a second into the
// round it lies over the stop button and takes the touch; once the question runs, the tap opens
// the stop dialog.
TEST_F(RoundTest, LadderSwallowsEveryTouchWhileShownAndLetsTheSameTapThroughAfterHide) {
    advance(0.5);
    tap(640, 820);  // the stop button, under the ladder
    EXPECT_FALSE(round->stopDialog->isShown());
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    // The ladder is sliding out; touches reach the round at once.
    tap(640, 820);
    EXPECT_TRUE(round->stopDialog->isShown());
}

TEST_F(RoundTest, HighlightSitsOnTheRungOfTheComingQuestion) {
    reachQuestion(4);
    advance(1.0);
    const float y = round->timeline->highlight->getPositionY();
    // Rungs are 54 apart and the first is at 70. For question 4 that gives 70 + 54 * 3 = 232.
    EXPECT_FLOAT_EQ(y, 70 + 54 * (4 - 1));
}

// Questions come in groups of five, and a group is drawn before it is needed: 6 to 10 on reaching
// question 4, 11 to 15 on reaching question 9. The check at question 8 shows that no group is
// drawn in between.
TEST_F(RoundTest, GroupsAreDrawnWhenQuestionsFourAndNineAreReached) {
    DataGameManager* data = DataGameManager::getInstance();
    EXPECT_EQ(data->loadedQuestionCount, 5);
    reachQuestion(4);
    EXPECT_EQ(data->loadedQuestionCount, 10);
    reachQuestion(8);
    EXPECT_EQ(data->loadedQuestionCount, 10);
    reachQuestion(9);
    EXPECT_EQ(data->loadedQuestionCount, 15);
}

// Time away is charged on the first tick after it: 10 seconds are 20 ticks, and the tick itself
// takes one more, so 21. deltaTime must then go back to 0, or the next tick would charge the same
// absence again.
TEST_F(RoundTest, TenSecondsInTheBackgroundCostTwentyOneTicks) {
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    const int before = round->timeLeft;
    DataGameManager::getInstance()->deltaTime = 10;
    advance(0.5);
    EXPECT_EQ(round->timeLeft, before - 21);
    EXPECT_EQ(DataGameManager::getInstance()->deltaTime, 0);
}

// Pressing an answer already sets chosenAnswer; the release on the answer is what locks it and
// starts the reveal. A chosenAnswer of 2 therefore doesn't mean that the question was answered.
TEST_F(RoundTest, ReleasingOutsideAnAnswerAnswersNothing) {
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    down(360, answerY(2));
    up(360, 1000);
    EXPECT_EQ(round->chosenAnswer, 2);
    EXPECT_EQ(round->state, MainGame::kQuestionRunning);
    EXPECT_FALSE(round->isAnswerLocked);
}

// Opening the dialog dims the stop button, and the No button has to undo that as well as hide the
// dialog. A tap beside the dialog's buttons must neither close it nor get through to the round
// beneath.
TEST_F(RoundTest, NoOnTheStopDialogBrightensTheStopButtonAndTheQuestionGoesOn) {
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    tap(640, 820);
    EXPECT_FALSE(round->btnStop->isBright());
    ASSERT_TRUE(round->stopDialog->isShown());
    tap(360, 720);  // the dimmed area reaches nothing
    EXPECT_TRUE(round->stopDialog->isShown());
    tapNode(round->stopDialog->getBtnTwo());
    EXPECT_FALSE(round->stopDialog->isShown());
    EXPECT_TRUE(round->btnStop->isBright());
    advance(1.0);
    EXPECT_EQ(round->state, MainGame::kQuestionRunning);
}

TEST_F(RoundTest, ShareOnTheResultDialogSharesOnceAndLeavesItOpen) {
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    answer(wrongAnswer());
    finish();
    // Counted after the round has ended, so share calls made earlier don't affect the result. The
    // tap must add exactly one.
    const auto before = plugins::Plugins::desktop().share().calls().lines().size();
    tapNode(round->resultDialog->getBtnTwo());
    EXPECT_EQ(plugins::Plugins::desktop().share().calls().lines().size(), before + 1);
    EXPECT_TRUE(round->resultDialog->isShown());
}

// Plays the same short game twice, one right answer and then a wrong one, with effects on and off.
// The lists are compared whole, so an extra sound or a changed order fails too.
TEST_F(RoundTest, SoundEffectsPlayOnlyWhileEffectsAreOn) {
    struct Case {
        int effectOn;
        std::vector<std::string> expected;
    };
    for (const Case& c :
         {Case{1, {"sound/correct.mp3", "sound/wrong.mp3", "sound/claps.mp3"}}, Case{0, {}}}) {
        SCOPED_TRACE(c.effectOn);
        // The previous pass leaves a scene and a list of played sounds behind. Both are cleared so
        // that the second pass is judged on its own sounds.
        Director::getInstance()->reset();
        engine::AudioEngine::reset();
        DataGameManager::getInstance()->isEffectOn = c.effectOn;
        Director::getInstance()->runWithScene(MainGame::createScene());
        // The new scene has its own layer. Without this, the checks and answers below would still
        // go to the earlier round.
        round = runningLayer<MainGame>();
        ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
        answer(round->trueAnswer);
        // The right answer has put the round into kReveal, so this waits for the second question
        // and doesn't match the first.
        ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
        answer(wrongAnswer());
        finish();
        std::vector<std::string> played = engine::AudioEngine::effectsPlayed();
        std::vector<std::string> expected = c.expected;
        // The countdown comes before the answer sounds, so with effects on the full list has four
        // entries. With effects off it stays empty.
        if (c.effectOn) expected.insert(expected.begin(), "sound/count_down.mp3");
        EXPECT_EQ(played, expected);
    }
}

// How a round ends, and what it pays.
struct Ending {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits and
    // underscores, or GoogleTest refuses the suite.
    const char* name;
    int question;     // the question on screen when the round ends
    const char* how;  // "wrong", "right" (on 15), "stop", "timeout"
    // What the ending adds to the stored money. For "stop" it is also the prize quoted in the
    // confirmation.
    int paid;
    const char* text;
};

class RoundEndingTest : public RoundTest, public ::testing::WithParamInterface<Ending> {};

// The stored money starts at 1000 so that adding can be told from overwriting. Stopping on
// question 11, for example, pays 22000, which must leave 23000 in the store and submit 23000, the
// total and not the prize.
TEST_P(RoundEndingTest, PaysIntoTheStoredMoneyAndSubmitsTheTotal) {
    const Ending& e = GetParam();
    engine::UserDefault::getInstance()->setIntegerForKey("score", 1000);
    reachQuestion(e.question);
    // As a std::string the value is compared by its text; comparing the const char* with a literal
    // would compare addresses.
    const std::string how = e.how;
    if (how == "wrong") answer(wrongAnswer());
    if (how == "right") answer(round->trueAnswer);
    if (how == "stop") {
        tap(640, 820);
        // The confirmation quotes the prize of the last question answered right.
        EXPECT_EQ(round->stopDialog->getContentLabel()->getString(),
                  "You've got " + MoneyText::format(e.paid) +
                      " $. Are you sure that you want stop game from here?");
        tapNode(round->stopDialog->getBtnOne());
        advance(0.5);
        EXPECT_TRUE(round->resultDialog->isShown()) << "a walk-away shows the result on the next tick";
    }
    // One tick more than the clock holds, because a question is still open when its clock reaches
    // zero.
    if (how == "timeout") advance(0.5 * (MainGame::kClockTicks + 1));
    finish();
    EXPECT_EQ(round->moneyWon, e.paid);
    EXPECT_EQ(storedScore(), 1000 + e.paid);
    EXPECT_EQ(round->resultDialog->getContentLabel()->getString(), e.text);
    const auto& calls = plugins::Plugins::desktop().gameServices().calls().lines();
    // back() on an empty list is undefined behaviour, so the test stops here if nothing was
    // submitted.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.back(), "submitScore Goldvane " + std::to_string(1000 + e.paid));
    if (how == "right") {
        // After the last question the number runs one past the ladder's 15 rungs. Code that uses
        // it as an index has to allow for 16.
        EXPECT_EQ(round->questionNumber, 16);
    }
    EXPECT_FALSE(DataGameManager::getInstance()->isPlaying);
}

// A wrong answer falls back to a guaranteed level: 0 up to question 5, 2000 from 6 to 10, 22000
// from 11 to 15. Stopping pays the last prize won, so on question 15 it gives 85000 where a wrong
// answer gives 22000. Running out of time pays 0 even beyond a guaranteed level, as on 11 and 12.
INSTANTIATE_TEST_SUITE_P(
    Endings, RoundEndingTest,
    ::testing::Values(Ending{"wrong_on_5", 5, "wrong", 0, "Goodluck to you!"},
                      Ending{"wrong_on_6", 6, "wrong", 2000, "Congratulation! You've got 2,000 $!"},
                      Ending{"wrong_on_10", 10, "wrong", 2000, "Congratulation! You've got 2,000 $!"},
                      Ending{"wrong_on_11", 11, "wrong", 22000, "Congratulation! You've got 22,000 $!"},
                      Ending{"wrong_on_15", 15, "wrong", 22000, "Congratulation! You've got 22,000 $!"},
                      Ending{"right_on_15", 15, "right", 150000, "Excellent! You've got 150,000 $."},
                      Ending{"stop_on_1", 1, "stop", 0, "Goodluck to you!"},
                      Ending{"stop_on_6", 6, "stop", 2000, "Congratulation! You've got 2,000 $!"},
                      Ending{"stop_on_11", 11, "stop", 22000, "Congratulation! You've got 22,000 $!"},
                      Ending{"stop_on_15", 15, "stop", 85000, "Congratulation! You've got 85,000 $!"},
                      Ending{"timeout_on_11", 11, "timeout", 0, "Goodluck to you!"},
                      Ending{"timeout_on_12", 12, "timeout", 0, "Goodluck to you!"}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

}  // namespace
