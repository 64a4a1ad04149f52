// The second chance after a wrong answer: the offer, the rewarded ad and what
// each of its outcomes does to the round.
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/GameApplication.h"
#include "game/data/DataGameManager.h"
#include "game/data/RewardState.h"
#include "game/round/MainGame.h"
#include "game/ui/Dialog.h"
#include "plugins/Plugins.h"
#include "plugins/ads/AdMobPlugin.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/RoundFixture.h"

namespace {

// The offer is a conversation between three parties that share DataGameManager's rewardState. The
// round sets it to kOffered when it opens the dialog, the application object changes it when the
// ad reports its outcome, and the round acts on the change at its next tick. Tests follow that
// order: getOffer(), then a button of the dialog, then adMob().finish() if an ad is playing, then
// advance(0.5).
class SecondChanceTest : public testsupport::RoundFixture {
protected:
    void SetUp() override {
        RoundFixture::SetUp();
        // The application object hears the ad's outcome, as on a phone.
        plugins::Plugins::adMob().setListener(&app);
    }

    // Read afresh from the shared manager on each call, because the ad's callbacks change it
    // between two checks.
    static int rewardState() { return DataGameManager::getInstance()->rewardState; }
    plugins::DesktopAdMob& adMob() { return plugins::Plugins::desktop().adMob(); }
    bool offerShown() const { return round->answerAgainDialog->isVisible(); }
    // Answers are numbered from 1 and the buttons from 0. chosen must have been set by getOffer():
    // at its initial 0 the index would wrap to a huge value.
    std::string chosenImage() const {
        return round->answerButtons[static_cast<size_t>(chosen - 1)]->describeImage();
    }

    // Answers wrong with the offer's draw coming out at most 7.
    void getOffer() {
        startQuestion();
        // Seeded once the question is up and directly before the answer, since a draw made in
        // between would use up the chosen number.
        seedForDraw(1, 10, [](int draw) { return draw <= 7; });
        chosen = wrongAnswer();
        answer(chosen);
        // A failed ASSERT leaves only this helper; the calling test carries on after it.
        ASSERT_TRUE(offerShown());
    }

    void acceptOffer() { tapNode(round->answerAgainDialog->getBtnOne()); }

    // Registered as the ad listener in SetUp, so it has to be a member that lives through the
    // whole test.
    GameApplication app;
    int chosen = 0;
};

// Whether a released answer gets the offer: only wrong, only with a rewarded
// ad ready, only for a draw of at most 7.
struct OfferCase {
    const char* name;
    bool wrong;
    const char* ads;
    int draw;
    bool offered;
};

class OfferTest : public SecondChanceTest, public ::testing::WithParamInterface<OfferCase> {};

// While the offer is open the state is still kQuestionRunning, as if nothing had been answered.
// isAnswerLocked is set in both outcomes, so it, and not the state, tells whether an answer is
// still accepted.
TEST_P(OfferTest, OpensOnlyForAWrongAnswerWithAnAdAndALowDraw) {
    const OfferCase& c = GetParam();
    startQuestion();
    adMob().setAvailability(c.ads);
    // Asks for one exact draw, so that 7 and 8 can be tested on either side of the limit.
    seedForDraw(1, 10, [&c](int draw) { return draw == c.draw; });
    answer(c.wrong ? wrongAnswer() : round->trueAnswer);
    EXPECT_EQ(offerShown(), c.offered);
    EXPECT_EQ(rewardState(), c.offered ? RewardState::kOffered : RewardState::kIdle);
    EXPECT_EQ(round->state, c.offered ? MainGame::kQuestionRunning : MainGame::kReveal);
    EXPECT_TRUE(round->isAnswerLocked);
}

// Draws 7 and 8 sit on the two sides of the limit. The last two cases use draw 1, which would
// bring the offer, so only the missing ad or the right answer can be what prevents it.
INSTANTIATE_TEST_SUITE_P(Answers, OfferTest,
                         ::testing::Values(OfferCase{"wrong_draw_1", true, "all", 1, true},
                                           OfferCase{"wrong_draw_7", true, "all", 7, true},
                                           OfferCase{"wrong_draw_8", true, "all", 8, false},
                                           OfferCase{"wrong_without_rewarded_ad", true, "banner", 1, false},
                                           OfferCase{"right_answer", false, "all", 1, false}),
                         [](const ::testing::TestParamInfo<OfferCase>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(SecondChanceTest, OfferStopsTheClockAndKeepsTheChoiceMarked) {
    getOffer();
    const int before = round->timeLeft;
    // Six ticks' worth of time, none of which may be taken from the clock.
    advance(3);
    EXPECT_EQ(round->timeLeft, before);
    EXPECT_EQ(round->state, MainGame::kQuestionRunning);
    EXPECT_EQ(chosenImage(), "res/choice_answer_button.png");
    EXPECT_EQ(round->answerAgainDialog->getContentLabel()->getString(),
              "Your Answer is incorrect. You've received a chance to reanswer.");
    answer(round->trueAnswer);
    EXPECT_EQ(round->state, MainGame::kQuestionRunning) << "answers stay locked while the offer is open";
}

// The reward arrives in two steps: the ad's outcome only marks it as kEarned, and the next tick of
// the round turns it into kUsed, resets the clock, unlocks the answers and clears the marked one.
// kUsed then keeps a second offer from opening on the same question.
TEST_F(SecondChanceTest, WatchedAdGivesThirtyFiveSecondsAndASecondWrongAnswerIsRevealedWithoutANewOffer) {
    getOffer();
    acceptOffer();
    EXPECT_FALSE(offerShown());
    ASSERT_EQ(adMob().shownAd(), "rewarded");
    advance(2);
    EXPECT_EQ(rewardState(), RewardState::kOffered) << "the clock waits while the ad plays";
    ASSERT_TRUE(adMob().finish(plugins::AdOutcome::Reward));
    EXPECT_EQ(rewardState(), RewardState::kEarned);
    advance(0.5);
    EXPECT_EQ(rewardState(), RewardState::kUsed);
    // The tick that grants the time takes nothing from it. The count goes down by one only on the
    // tick after, checked below.
    EXPECT_EQ(round->timeLeft, MainGame::kSecondChanceTicks);
    EXPECT_EQ(round->timerLabel->getString(), "35");
    EXPECT_FALSE(round->isAnswerLocked);
    EXPECT_EQ(chosenImage(), "res/answer_button.png");
    EXPECT_EQ(round->state, MainGame::kQuestionRunning);
    advance(0.5);
    EXPECT_EQ(round->timeLeft, MainGame::kSecondChanceTicks - 1);
    // A low draw is forced again so that the used chance is the reason no offer comes. With a free
    // draw the test could pass merely because the number was high.
    seedForDraw(1, 10, [](int draw) { return draw <= 7; });
    answer(wrongAnswer());
    EXPECT_FALSE(offerShown());
    EXPECT_EQ(round->state, MainGame::kReveal);
}

TEST_F(SecondChanceTest, WatchedAdThenTheRightAnswerCarriesOn) {
    getOffer();
    acceptOffer();
    adMob().finish(plugins::AdOutcome::Reward);
    // The reward is taken up on this tick, so the answer has to come after it.
    advance(0.5);
    answer(round->trueAnswer);
    // The right answer has moved the state to kReveal, so this waits for the coming question, not
    // the present one.
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    EXPECT_EQ(round->questionNumber, 2);
}

// The offer ends without a reward: the wrong answer is revealed on the next
// tick, and the round ends as without the offer.
enum class Refusal { No, ClosedEarly, FailedShow, NoAdAtOk };

struct RefusalCase {
    const char* name;
    Refusal how;
};

class RefusalTest : public SecondChanceTest, public ::testing::WithParamInterface<RefusalCase> {};

// Four ways to the same end. No needs no ad, a closed or failed ad ends in kDismissed through the
// listener, and an ad that is gone at OK is never shown. In each case the dialog is hidden at once
// but the reveal waits for the tick.
TEST_P(RefusalTest, RevealsTheWrongAnswerOnTheNextTick) {
    getOffer();
    switch (GetParam().how) {
        case Refusal::No:
            tapNode(round->answerAgainDialog->getBtnTwo());
            break;
        case Refusal::ClosedEarly:
            acceptOffer();
            ASSERT_TRUE(adMob().finish(plugins::AdOutcome::Close));
            EXPECT_EQ(rewardState(), RewardState::kDismissed);
            break;
        case Refusal::FailedShow:
            acceptOffer();
            ASSERT_TRUE(adMob().finish(plugins::AdOutcome::Fail));
            EXPECT_EQ(rewardState(), RewardState::kDismissed);
            break;
        case Refusal::NoAdAtOk:
            // The ad disappears between the offer and the OK. Accepting must then behave like a
            // refusal, or the round would wait for an outcome that never comes.
            adMob().setAvailability("none");
            acceptOffer();
            EXPECT_EQ(adMob().shownAd(), "");
            break;
    }
    EXPECT_FALSE(offerShown());
    advance(0.5);
    EXPECT_EQ(round->state, MainGame::kReveal);
    // Goes frame by frame and stops as soon as the result is shown, with 300 frames as the limit,
    // five seconds at 60 frames a second.
    for (int i = 0; i < 60 * 5 && !round->resultDialog->isShown(); ++i) frames(1);
    EXPECT_TRUE(round->resultDialog->isShown());
    EXPECT_EQ(round->moneyWon, 0);
    EXPECT_FALSE(DataGameManager::getInstance()->isPlaying);
}

INSTANTIATE_TEST_SUITE_P(Outcomes, RefusalTest,
                         ::testing::Values(RefusalCase{"no", Refusal::No},
                                           RefusalCase{"closed_early", Refusal::ClosedEarly},
                                           RefusalCase{"failed_show", Refusal::FailedShow},
                                           RefusalCase{"no_ad_at_ok", Refusal::NoAdAtOk}),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) {
                             return std::string(info.param.name);
                         });

// A failure report may dismiss the offer only if it names the rewarded ad and arrives while the
// state is kOffered. The three calls each miss one condition: too early at kIdle, the wrong
// placement during the offer, and too late once the reward is earned.
TEST_F(SecondChanceTest, FailuresOfOtherPlacementsOrOutsideTheOfferChangeNothing) {
    app.onAdFailedToReceive("rewarded", "no fill");
    EXPECT_EQ(rewardState(), RewardState::kIdle) << "a failed cache before any offer";
    EXPECT_TRUE(logged("admob adViewDidFailToReceiveAdWithError no fill: "));
    getOffer();
    acceptOffer();
    app.onAdFailedToReceive("interestial", "no fill");
    EXPECT_EQ(rewardState(), RewardState::kOffered);
    adMob().finish(plugins::AdOutcome::Reward);
    // No tick has run since the reward, so the state is still kEarned. A late failure must not
    // take the reward away before the round has used it.
    app.onAdFailedToReceive("rewarded", "no fill");
    EXPECT_EQ(rewardState(), RewardState::kEarned);
}

}  // namespace
