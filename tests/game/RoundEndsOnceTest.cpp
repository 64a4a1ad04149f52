// A round ends once and pays once: whatever the player taps after the round
// has been decided (a wrong answer, the fifteenth right answer, the clock, a
// confirmed walk-away), the money, the result text and the round count stay
// what the first end decided.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/DataGameManager.h"
#include "game/data/StoreKeys.h"
#include "game/round/MainGame.h"
#include "game/ui/Dialog.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/RoundFixture.h"

namespace {

enum class Step {
    kRight,           // taps the right answer
    kWrong,           // taps a wrong answer; the second-chance draw says no
    kWrongWithOffer,  // taps a wrong answer; the second-chance draw says yes
    kTapRight,        // taps the right answer, whatever the round is doing
    kTapWrong,
    kTimeOut,     // the clock runs out
    kStop,        // taps the stop button
    kYes,         // taps "Yes" on the stop dialog, if the player can see it
    kPressYes,    // puts a finger down on "Yes" ...
    kReleaseYes,  // ... and lifts it there
    kOfferNo,     // taps "No" on the second-chance offer
    kWait,        // half a second
};

struct Case {
    const char* name;
    int question;
    std::vector<Step> steps;
    int paid;
    const char* text;
    int finishedRounds;
};

void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

class LateTapTest : public testsupport::RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        engine::AudioEngine::reset();
        DataGameManager::getInstance()->isEffectOn = 1;
        plugins::Plugins::desktop().adMob().setAvailability("all");
    }

    void run(Step step) {
        const engine::Button* yes = round->stopDialog->getBtnOne();
        const engine::Vec2 yesAt = yes->convertToWorldSpace(
            engine::Vec2(yes->getContentSize().width / 2, yes->getContentSize().height / 2));
        switch (step) {
            case Step::kRight:
            case Step::kTapRight:
                answer(round->trueAnswer);
                break;
            case Step::kWrong:
                seedForDraw(1, 10, [](int draw) { return draw > 7; });
                answer(wrongAnswer());
                break;
            case Step::kWrongWithOffer:
                seedForDraw(1, 10, [](int draw) { return draw <= 7; });
                answer(wrongAnswer());
                ASSERT_TRUE(round->answerAgainDialog->isVisible());
                break;
            case Step::kTapWrong:
                answer(wrongAnswer());
                break;
            case Step::kTimeOut:
                advance(0.5 * (MainGame::kClockTicks + 1));
                break;
            case Step::kStop:
                tap(kStopX, kLifelineY);
                break;
            case Step::kYes:
                if (round->stopDialog->isShown()) tapNode(yes);
                break;
            case Step::kPressYes:
                ASSERT_TRUE(round->stopDialog->isShown());
                down(yesAt.x, yesAt.y);
                break;
            case Step::kReleaseYes:
                up(yesAt.x, yesAt.y);
                break;
            case Step::kOfferNo:
                tapNode(round->answerAgainDialog->getBtnTwo());
                break;
            case Step::kWait:
                advance(0.5);
                break;
        }
    }

    static int count(const std::vector<std::string>& lines, const std::string& prefix) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.compare(0, prefix.size(), prefix) == 0;
        }));
    }
};

class RoundEndsOnceTest : public LateTapTest, public ::testing::WithParamInterface<Case> {};

TEST_P(RoundEndsOnceTest, KeepsWhatTheFirstEndDecided) {
    const Case& c = GetParam();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(StoreKeys::kScore, 1000);
    reachQuestion(c.question);
    for (Step step : c.steps) {
        run(step);
        if (HasFatalFailure()) return;
    }
    finish();
    advance(5.0);  // nothing more happens in the seconds that follow

    EXPECT_EQ(store->getIntegerForKey(StoreKeys::kScore, 0), 1000 + c.paid);
    EXPECT_EQ(store->getIntegerForKey(StoreKeys::kFinishedRounds, 0), c.finishedRounds);
    EXPECT_EQ(round->resultDialog->getContentLabel()->getString(), c.text);
    EXPECT_TRUE(round->resultDialog->isShown());
    EXPECT_FALSE(round->answerAgainDialog->isVisible());
    EXPECT_FALSE(round->stopDialog->isShown());
    EXPECT_NE(round->state, MainGame::kQuestionRunning);
    EXPECT_EQ(count(engine::AudioEngine::effectsPlayed(), "sound/claps.mp3"), 1);
    EXPECT_EQ(count(plugins::Plugins::desktop().gameServices().calls().lines(), "submitScore"), 1);
    EXPECT_FALSE(DataGameManager::getInstance()->isPlaying);
}

using S = Step;
INSTANTIATE_TEST_SUITE_P(
    LateTaps, RoundEndsOnceTest,
    ::testing::Values(Case{"stop_after_the_fifteenth_right_answer",
                           15,
                           {S::kRight, S::kWait, S::kWait, S::kWait, S::kWait, S::kWait, S::kStop, S::kYes},
                           150000,
                           "Excellent! You've got 150,000 $.",
                           1},
                      Case{"stop_after_a_wrong_answer_without_offer",
                           2,
                           {S::kWrong, S::kWait, S::kWait, S::kWait, S::kWait, S::kWait, S::kStop, S::kYes},
                           0,
                           "Goodluck to you!",
                           0},
                      Case{"stop_while_the_offer_is_open_then_no",
                           8,
                           {S::kWrongWithOffer, S::kStop, S::kYes, S::kWait, S::kOfferNo},
                           2000,
                           "Congratulation! You've got 2,000 $!",
                           1},
                      Case{"wrong_tap_after_the_clock",
                           3,
                           {S::kTimeOut, S::kTapWrong, S::kStop, S::kYes},
                           0,
                           "Goodluck to you!",
                           0},
                      Case{"right_tap_after_the_clock",
                           3,
                           {S::kTimeOut, S::kTapRight, S::kWait, S::kWait},
                           0,
                           "Goodluck to you!",
                           0},
                      Case{"stop_dialog_open_through_the_clock",
                           4,
                           {S::kStop, S::kPressYes, S::kTimeOut, S::kReleaseYes},
                           0,
                           "Goodluck to you!",
                           0},
                      Case{"stop_during_the_reveal_of_a_wrong_answer",
                           8,
                           {S::kWrong, S::kWait, S::kStop, S::kYes},
                           2000,
                           "Congratulation! You've got 2,000 $!",
                           1}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

// A right tap after the clock must not play on: the question stays, and no
// ladder slides in under the result.
TEST_F(LateTapTest, AnswerAfterTheClockDoesNotPlayTheNextQuestion) {
    reachQuestion(3);
    run(Step::kTimeOut);
    run(Step::kTapRight);
    finish();
    advance(5.0);
    EXPECT_EQ(round->questionNumber, 3);
    EXPECT_EQ(round->state, MainGame::kWaiting);
}

// Time spent in the background during the last reveal of one round is not
// charged to the first question of the next.
TEST_F(LateTapTest, BackgroundTimeOfAnEarlierRoundIsNotCharged) {
    engine::Director::getInstance()->reset();
    DataGameManager::getInstance()->deltaTime = 12;
    engine::Director::getInstance()->runWithScene(MainGame::createScene());
    round = runningLayer<MainGame>();
    startQuestion();
    advance(0.5);
    EXPECT_EQ(round->timeLeft, MainGame::kClockTicks - 1);
}

}  // namespace
