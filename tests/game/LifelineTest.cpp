// The round's lifelines: 50:50, ask the audience, phone a friend and the
// ask-friends confirmation.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <set>
#include <string>

#include "engine/media/Sprite.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/LoadingBar.h"
#include "game/data/DataGameManager.h"
#include "game/round/DialogAudence.h"
#include "game/round/DialogCall.h"
#include "game/round/MainGame.h"
#include "game/ui/Dialog.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/RoundFixture.h"

namespace {

using Shares = std::array<int, 4>;

class LifelineTest : public testsupport::RoundFixture {
protected:
    // The answers whose titles a 50:50 emptied.
    std::set<int> emptiedAnswers() const {
        std::set<int> emptied;
        for (int n = 1; n <= 4; ++n) {
            if (round->answerButtons[static_cast<size_t>(n - 1)]->getTitleText().empty()) emptied.insert(n);
        }
        return emptied;
    }

    // Puts the titles back, as a new question would.
    void restoreTitles() {
        for (engine::Button* button : round->answerButtons) button->setTitleText("x");
        round->is5050Active = false;
    }

    Shares shownShares() const {
        const DialogAudence* dialog = round->audienceDialog;
        return {static_cast<int>(dialog->barA->getPercent()), static_cast<int>(dialog->barB->getPercent()),
                static_cast<int>(dialog->barC->getPercent()), static_cast<int>(dialog->barD->getPercent())};
    }

    Shares drawAudience() {
        round->helpAudience();
        return shownShares();
    }

    bool iconFlying(const char* image) const {
        return find([image](const engine::Node* node) {
                   return std::string(node->getClassName()) == "Sprite" &&
                          node->describeImage().find(image) != std::string::npos;
               }) != nullptr;
    }

    std::string friendAnswer() {
        round->callDialog->showAns();
        return round->callDialog->answerLabel->getString();
    }
};

TEST_F(LifelineTest, FiftyFiftyKeepsTheRightAnswerAndOneWrongAnswerChosenEvenly) {
    startQuestion();
    for (int right = 1; right <= 4; ++right) {
        std::map<int, int> survived;
        const int draws = 900;
        for (int i = 0; i < draws; ++i) {
            restoreTitles();
            round->trueAnswer = right;
            round->help5050();
            const std::set<int> emptied = emptiedAnswers();
            ASSERT_EQ(emptied.size(), 2u);
            ASSERT_EQ(emptied.count(right), 0u) << "the right answer " << right << " was removed";
            ASSERT_EQ(emptied.count(round->otherAnswer5050), 0u);
            ASSERT_NE(round->otherAnswer5050, right);
            ++survived[round->otherAnswer5050];
        }
        ASSERT_EQ(survived.size(), 3u) << "right answer " << right;
        for (const auto& [answer, count] : survived) {
            EXPECT_NEAR(count, draws / 3, draws / 12) << "right answer " << right << ", survivor " << answer;
        }
    }
}

TEST_F(LifelineTest, FiftyFiftyTouchEmptiesTwoWrongTitlesAndAnEmptiedButtonStillAnswers) {
    startQuestion();
    tapLifeline(k5050X);
    EXPECT_TRUE(round->isUsed5050);
    EXPECT_TRUE(round->is5050Active);
    EXPECT_FALSE(round->isAnswerLocked);
    EXPECT_FALSE(round->btn5050->isBright());
    EXPECT_TRUE(iconFlying("help_3.png"));
    EXPECT_TRUE(logged("indexOtherAns5050 " + std::to_string(round->otherAnswer5050) + " and current ans " +
                       std::to_string(round->trueAnswer)));
    const std::set<int> emptied = emptiedAnswers();
    ASSERT_EQ(emptied.size(), 2u);
    const int removed = *emptied.begin();
    plugins::Plugins::desktop().adMob().setAvailability("none");  // no second chance in the way
    answer(removed);
    EXPECT_EQ(round->chosenAnswer, removed);
    EXPECT_EQ(round->state, MainGame::kReveal);
}

TEST_F(LifelineTest, EmptiedTitlesComeBackWithTheNextQuestion) {
    startQuestion();
    tapLifeline(k5050X);
    answer(round->trueAnswer);
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    EXPECT_EQ(round->questionNumber, 2);
    EXPECT_TRUE(emptiedAnswers().empty());
    EXPECT_FALSE(round->is5050Active);
    tapLifeline(k5050X);
    EXPECT_TRUE(emptiedAnswers().empty()) << "the 50:50 is spent";
}

TEST_F(LifelineTest, CancelledFiftyFiftyPressDimsAndFliesButLeavesTheLifelineUnused) {
    startQuestion();
    down(k5050X, kLifelineY);
    cancel();
    EXPECT_FALSE(round->btn5050->isBright());
    EXPECT_TRUE(iconFlying("help_3.png"));
    EXPECT_FALSE(round->isUsed5050);
    EXPECT_TRUE(emptiedAnswers().empty());
    down(k5050X, kLifelineY);
    up(k5050X, 1000);  // released off the button
    EXPECT_FALSE(round->isUsed5050);
    advance(2.1);
    EXPECT_FALSE(iconFlying("help_3.png")) << "a spent icon leaves the layer";
    tapLifeline(k5050X);
    EXPECT_TRUE(round->isUsed5050);
    EXPECT_EQ(emptiedAnswers().size(), 2u);
}

TEST_F(LifelineTest, LifelinesIgnoreTouchesWhileTheAnswersAreLocked) {
    startQuestion();
    answer(round->trueAnswer);
    ASSERT_TRUE(round->isAnswerLocked);
    for (float x : {k5050X, kCallX, kAudienceX, kAskFriendsX}) tapLifeline(x);
    EXPECT_FALSE(round->isUsed5050);
    EXPECT_FALSE(round->isUsedCall);
    EXPECT_FALSE(round->isUsedAudience);
    EXPECT_FALSE(round->isUsedAskFriends);
    EXPECT_FALSE(round->askFriendsDialog->isShown());
}

TEST_F(LifelineTest, AudienceAfterFiftyFiftySplitsBetweenTheTwoRemainingAnswers) {
    startQuestion();
    tapLifeline(k5050X);
    const int right = round->trueAnswer;
    const int other = round->otherAnswer5050;
    std::set<int> rightShares;
    for (int i = 0; i < 600; ++i) {
        const Shares shares = drawAudience();
        const int rightShare = shares[static_cast<size_t>(right - 1)];
        ASSERT_GE(rightShare, 50);
        ASSERT_LE(rightShare, 100);
        ASSERT_EQ(shares[static_cast<size_t>(other - 1)], 100 - rightShare);
        for (int n : emptiedAnswers()) ASSERT_EQ(shares[static_cast<size_t>(n - 1)], 0);
        rightShares.insert(rightShare);
    }
    EXPECT_EQ(rightShares.count(50), 1u);
    EXPECT_EQ(rightShares.count(100), 1u);
    EXPECT_TRUE(logged("percent "));
}

TEST_F(LifelineTest, AudienceWithoutFiftyFiftyAddsUpToAHundredAndFavoursTheRightAnswerNineTimesInTen) {
    startQuestion();
    round->trueAnswer = 4;  // D draws last, so it is the largest least often by chance
    const int draws = 3000;
    int wrongOnTop = 0;
    for (int i = 0; i < draws; ++i) {
        const Shares shares = drawAudience();
        ASSERT_EQ(shares[0] + shares[1] + shares[2] + shares[3], 100);
        int largest = 0;
        for (int share : shares) largest = std::max(largest, share);
        if (shares[3] < largest) ++wrongOnTop;
    }
    EXPECT_GT(wrongOnTop, draws * 4 / 100);
    EXPECT_LT(wrongOnTop, draws * 11 / 100);
    EXPECT_TRUE(logged("max "));
}

TEST_F(LifelineTest, AudienceDrawOfAHundredForALeavesNothingToTheOthers) {
    startQuestion();
    struct Case {
        bool swapped;  // r at most 9: the largest share moves to the right answer
        Shares shown;
    };
    round->trueAnswer = 3;
    for (const Case& c : {Case{true, {0, 0, 100, 0}}, Case{false, {100, 0, 0, 0}}}) {
        seedWhere([&] {
            const int r = engine::Random::random(1, 10);
            return (r <= 9) == c.swapped && engine::Random::random(0, 100) == 100;
        });
        EXPECT_EQ(drawAudience(), c.shown) << (c.swapped ? "r <= 9" : "r = 10");
        EXPECT_TRUE(logged("max 100 and index 0"));
    }
}

TEST_F(LifelineTest, AudienceLocksTheAnswersWhileItsIconFliesThenShowsTheBars) {
    startQuestion();
    tapLifeline(kAudienceX);
    EXPECT_TRUE(round->isUsedAudience);
    EXPECT_TRUE(round->isAnswerLocked);
    EXPECT_FALSE(round->btnAudience->isBright());
    advance(1.9);
    answer(round->trueAnswer);
    EXPECT_EQ(round->state, MainGame::kQuestionRunning) << "answers are locked during the flight";
    EXPECT_FALSE(round->audienceDialog->isShown());
    advance(0.2);
    EXPECT_FALSE(round->isAnswerLocked);
    ASSERT_TRUE(round->audienceDialog->isShown());
    EXPECT_FALSE(iconFlying("help_2.png"));
    const Shares shares = shownShares();
    EXPECT_EQ(shares[0] + shares[1] + shares[2] + shares[3], 100);
    EXPECT_TRUE(logged(std::to_string(shares[0]) + " & " + std::to_string(shares[1]) + " & " +
                       std::to_string(shares[2]) + " & " + std::to_string(shares[3])));
    for (engine::LoadingBar* bar : {round->audienceDialog->barA, round->audienceDialog->barD}) {
        EXPECT_FLOAT_EQ(bar->getRotation(), -90);
        EXPECT_NE(bar->describeImage().find("barpercent.png"), std::string::npos);
    }
}

TEST_F(LifelineTest, AudienceDialogStaysUntilOkieWhileTheClockRuns) {
    startQuestion();
    tapLifeline(kAudienceX);
    advance(2.1);
    ASSERT_TRUE(round->audienceDialog->isShown());
    const int before = round->timeLeft;
    answer(round->trueAnswer);
    tapLifeline(kCallX);
    advance(5);
    EXPECT_TRUE(round->audienceDialog->isShown());
    EXPECT_EQ(round->state, MainGame::kQuestionRunning) << "touches under the dialog are swallowed";
    EXPECT_FALSE(round->isUsedCall);
    EXPECT_EQ(round->timeLeft, before - 10);
    tapNode(round->audienceDialog->getBtnClose());
    EXPECT_FALSE(round->audienceDialog->isShown());
    EXPECT_FALSE(round->audienceDialog->isVisible());
    answer(round->trueAnswer);
    EXPECT_EQ(round->state, MainGame::kReveal);
}

// A lifeline whose wait outlasts the question must not open the answers of
// a round that has ended: an answer then would pay the round out twice.
class LifelineAfterTheClockTest : public LifelineTest, public ::testing::WithParamInterface<float> {};

TEST_P(LifelineAfterTheClockTest, KeepsTheAnswersShut) {
    startQuestion();
    round->timeLeft = 0;
    tapLifeline(GetParam());
    advance(2.1);
    EXPECT_NE(round->state, MainGame::kQuestionRunning);
    EXPECT_TRUE(round->isAnswerLocked);
    EXPECT_FALSE(DataGameManager::getInstance()->isPlaying);
    // The flight lands after the end: neither lifeline's dialog opens over the result.
    EXPECT_FALSE(round->audienceDialog->isShown());
    EXPECT_FALSE(round->callDialog->isShown());
}

INSTANTIATE_TEST_SUITE_P(AudienceAndCall, LifelineAfterTheClockTest,
                         ::testing::Values(testsupport::RoundFixture::kAudienceX,
                                           testsupport::RoundFixture::kCallX));

// Phone a friend over the friend's draw: 1..9 names the right answer, 10 a
// wrong one (the one a 50:50 left, when it has been used).
struct FriendCase {
    const char* name;
    bool fiftyFifty;
    bool friendRight;  // the draw is at most 9
    std::set<std::string> named;
};

class FriendDrawTest : public LifelineTest, public ::testing::WithParamInterface<FriendCase> {};

TEST_P(FriendDrawTest, NamesTheAnswerItsDrawGives) {
    const FriendCase& c = GetParam();
    startQuestion();
    round->trueAnswer = 3;
    round->is5050Active = c.fiftyFifty;
    round->otherAnswer5050 = 1;
    round->callDialog->show(round->trueAnswer);
    std::set<std::string> seen;
    uint32_t seed = 1;
    for (int i = 0; i < 60; ++i) {
        seed = seedWhere([&] { return (engine::Random::random(1, 10) <= 9) == c.friendRight; }, seed) + 1;
        seen.insert(friendAnswer());
    }
    EXPECT_EQ(seen, c.named);
}

INSTANTIATE_TEST_SUITE_P(
    Draws, FriendDrawTest,
    ::testing::Values(FriendCase{"right_without_5050", false, true, {"Answer is ... C"}},
                      FriendCase{"right_after_5050", true, true, {"Answer is ... C"}},
                      FriendCase{"wrong_after_5050", true, false, {"Answer is ... A"}},
                      FriendCase{"wrong_without_5050",
                                 false,
                                 false,
                                 {"Answer is ... A", "Answer is ... B", "Answer is ... D"}}),
    [](const ::testing::TestParamInfo<FriendCase>& info) { return std::string(info.param.name); });

TEST_F(LifelineTest, FriendDialogOpensASecondAfterTheTouchWithAnEmptyAnswerLine) {
    startQuestion();
    tapLifeline(kCallX);
    EXPECT_TRUE(round->isUsedCall);
    EXPECT_TRUE(round->isAnswerLocked);
    EXPECT_FALSE(round->btnCall->isBright());
    advance(0.9);
    EXPECT_FALSE(round->callDialog->isShown());
    advance(0.2);
    ASSERT_TRUE(round->callDialog->isShown());
    EXPECT_FALSE(round->isAnswerLocked);
    EXPECT_EQ(round->callDialog->answerLabel->getString(), "");
    answer(round->trueAnswer);
    EXPECT_EQ(round->state, MainGame::kQuestionRunning) << "the dialog swallows touches to the round";
    tapNode(find([](const engine::Node* node) {
        return node->describeImage().find("audience1.png") != std::string::npos;
    }));
    const std::string first = round->callDialog->answerLabel->getString();
    EXPECT_EQ(first.rfind("Answer is ... ", 0), 0u) << first;
    tapNode(round->callDialog->getBtnClose());
    EXPECT_FALSE(round->callDialog->isShown());
    EXPECT_EQ(round->callDialog->answerLabel->getString(), first) << "the last answer stays";
    tapLifeline(kCallX);
    advance(1.1);
    EXPECT_FALSE(round->callDialog->isShown()) << "phone a friend is spent";
}

TEST_F(LifelineTest, NoOnAskFriendsSpendsTheLifelineWithoutSharing) {
    startQuestion();
    tapLifeline(kAskFriendsX);
    EXPECT_TRUE(round->isUsedAskFriends);
    EXPECT_FALSE(round->isAnswerLocked);
    EXPECT_FALSE(round->btnAskFriends->isBright());
    ASSERT_TRUE(round->askFriendsDialog->isShown());
    EXPECT_EQ(round->askFriendsDialog->getContentLabel()->getString(),
              "You have 90s to ask your facebook friends. Do you use this help?");
    tapNode(round->askFriendsDialog->getBtnTwo());
    EXPECT_FALSE(round->askFriendsDialog->isShown());
    tapLifeline(kAskFriendsX);
    EXPECT_FALSE(round->askFriendsDialog->isShown());
    EXPECT_TRUE(plugins::Plugins::desktop().share().calls().lines().empty());
}

// Every lifeline is spent by its first use: a second tap on its button, once
// its first use is over, neither flies its icon nor opens anything again.
struct SecondTapCase {
    const char* name;
    float x;
    const char* icon;
    // What the first use opens, and the button that closes it; none for 50:50.
    bool (*shown)(const MainGame*);
    engine::Button* (*closer)(const MainGame*);
};

class LifelineSecondTapTest : public LifelineTest, public ::testing::WithParamInterface<SecondTapCase> {};

TEST_P(LifelineSecondTapTest, DoesNothing) {
    const SecondTapCase& c = GetParam();
    startQuestion();
    tapLifeline(c.x);
    advance(3.0);
    if (c.shown) {
        ASSERT_TRUE(c.shown(round)) << "the first use opens its dialog";
        tapNode(c.closer(round));
        ASSERT_FALSE(c.shown(round));
    }
    const std::set<int> emptied = emptiedAnswers();
    ASSERT_EQ(round->state, MainGame::kQuestionRunning);
    ASSERT_FALSE(round->isAnswerLocked);

    tapLifeline(c.x);
    EXPECT_FALSE(iconFlying(c.icon));
    advance(3.0);
    if (c.shown) {
        EXPECT_FALSE(c.shown(round));
    }
    EXPECT_EQ(emptiedAnswers(), emptied);
    EXPECT_EQ(round->state, MainGame::kQuestionRunning);
    EXPECT_FALSE(round->isAnswerLocked);
}

INSTANTIATE_TEST_SUITE_P(
    AllFour, LifelineSecondTapTest,
    ::testing::Values(SecondTapCase{"fifty_fifty", testsupport::RoundFixture::k5050X, "help_3", nullptr,
                                    nullptr},
                      SecondTapCase{"audience", testsupport::RoundFixture::kAudienceX, "help_2",
                                    [](const MainGame* r) { return r->audienceDialog->isShown(); },
                                    [](const MainGame* r) { return r->audienceDialog->getBtnClose(); }},
                      SecondTapCase{"call", testsupport::RoundFixture::kCallX, "help_4",
                                    [](const MainGame* r) { return r->callDialog->isShown(); },
                                    [](const MainGame* r) { return r->callDialog->getBtnClose(); }},
                      SecondTapCase{"ask_friends", testsupport::RoundFixture::kAskFriendsX, "help_1",
                                    [](const MainGame* r) { return r->askFriendsDialog->isShown(); },
                                    [](const MainGame* r) { return r->askFriendsDialog->getBtnTwo(); }}),
    [](const ::testing::TestParamInfo<SecondTapCase>& info) { return std::string(info.param.name); });

}  // namespace
