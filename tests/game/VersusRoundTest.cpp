// The versus round: the match clock, answers and lives on both sides, the end
// of the match and its payout, the ask-friends share and the way back.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/View.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Sprite.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/DataGameManager.h"
#include "game/social/TBShareListener.h"
#include "game/ui/Dialog.h"
#include "game/versus/FindCompetitor.h"
#include "game/versus/GameOnline.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "plugins/share/SharePlugin.h"
#include "tests/support/VersusFixture.h"

namespace {

// The tests here drive a running GameOnline layer through the inherited versus pointer. They often
// write its scores and lives straight into the fields and then move time on with advance(), so a
// rule can be reached without playing a whole match up to it.
class VersusRoundTest : public testsupport::VersusFixture {
protected:
    // Waits for the first question with the opponent held still.
    void startFrozen() {
        freezeBot();
        startQuestion();
    }
    // Answers and waits out the reveal.
    void answerAndReveal(int n) {
        // ASSERT_EQ returns from this helper and not from the test that called it. A missed reveal
        // is recorded as a failure, yet the calling test still runs its remaining lines.
        answer(n);
        ASSERT_EQ(versus->state, MainGame::kReveal);
        advance(2.0);
    }
    // Counts captured log lines that contain the text. A line holding it twice still counts once.
    static int count(const std::string& text) {
        const auto& lines = engine::Log::captured();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }
};

// The two waits add up to 3.6 + 0.95 = 4.55 s, just past the 4.5 s at which the first question
// appears. That question's tick also takes the first half second off the clock: 180 half-seconds
// become 179, which the label shows as whole seconds, 89.
TEST_F(VersusRoundTest, TheMatchOpensWithVsThenBoardsThenTheFirstQuestionAtFourAndAHalfSeconds) {
    EXPECT_EQ(versus->timerLabel->getString(), "VS");
    EXPECT_EQ(versus->boardA->getOpacity(), 0);
    EXPECT_FALSE(versus->badge->isVisible());
    EXPECT_TRUE(logged("level bot is"));
    advance(3.6);
    EXPECT_EQ(versus->boardA->getOpacity(), 255);
    EXPECT_EQ(versus->avatarA->getPosition(), engine::Vec2(160, 970));
    EXPECT_EQ(versus->avatarB->getPosition(), engine::Vec2(560, 1192));
    EXPECT_FLOAT_EQ(versus->avatarA->getScaleX(), 1.3f);
    EXPECT_TRUE(versus->isAnswerLocked);
    advance(0.95);
    EXPECT_EQ(versus->state, MainGame::kQuestionRunning);
    EXPECT_EQ(versus->timerLabel->getString(), "89");
    EXPECT_FALSE(versus->isAnswerLocked);
    EXPECT_TRUE(DataGameManager::getInstance()->isPlaying);
    EXPECT_EQ(versus->btnQuestion->getTitleText(),
              DataGameManager::getInstance()->getQuestion(1)->getQuestion());
}

TEST_F(VersusRoundTest, ATapOnTheBlankBoardBeforeTheFirstQuestionScoresNothing) {
    freezeBot();
    advance(4.05);  // past the intro, before the tick that fills in the first question
    ASSERT_EQ(versus->state, MainGame::kQuestionDue);
    // The right answer is used on purpose. If the tap were accepted it would earn a point, so a
    // score of 0 further down proves that it was ignored.
    answer(versus->trueAnswer);
    EXPECT_EQ(versus->state, MainGame::kQuestionDue);
    advance(0.5);
    ASSERT_EQ(versus->state, MainGame::kQuestionRunning);
    // Long enough for a reveal to finish. A tap that had been kept for later would by now have
    // changed the score or moved on to question 2.
    advance(2.5);
    EXPECT_EQ(versus->scoreA, 0);
    EXPECT_EQ(versus->questionNumber, 1);
}

TEST_F(VersusRoundTest, OnAWideFrameBothAvatarsStayRoundAlsoWhenThePlayersGrows) {
    // 900 x 1280 is wider than the design area: horizontal scales shrink to 0.8.
    engine::Director::getInstance()->getView()->setFrameSize(900, 1280);
    // The scene is built again so that its layout uses the new frame size. The versus pointer
    // still refers to the layer of the replaced scene, so it has to be fetched again before it is
    // used.
    engine::Director::getInstance()->replaceScene(GameOnline::createScene());
    frames(1);
    versus = runningLayer<GameOnline>();
    ASSERT_NE(versus, nullptr);
    EXPECT_FLOAT_EQ(versus->avatarB->getScaleX(), 0.8f);
    EXPECT_FLOAT_EQ(versus->avatarB->getScaleY(), 1.0f);
    advance(3.6);
    // Growing multiplies both axes by 1.3 and keeps the horizontal correction: 1.3 x 0.8 = 1.04
    // across and 1.3 up. Setting one plain scale of 1.3 would lose the 0.8 and stretch the picture
    // on this frame.
    EXPECT_FLOAT_EQ(versus->avatarA->getScaleX(), 1.3f * 0.8f);
    EXPECT_FLOAT_EQ(versus->avatarA->getScaleY(), 1.3f);
}

TEST_F(VersusRoundTest, TheClockRunsOutOnThe181stTickAndADrawChangesNoMoney) {
    startFrozen();  // the first tick
    // The clock ticks twice a second. With the tick already spent in startFrozen() this makes 180
    // ticks, which brings the label to 0 while the question is still open. The next tick ends the
    // round, and the result follows half a second after that.
    advance(0.5 * 179);
    EXPECT_EQ(versus->timerLabel->getString(), "0");
    EXPECT_EQ(versus->state, MainGame::kQuestionRunning);
    advance(0.5);
    EXPECT_EQ(versus->state, MainGame::kRoundOver);
    advance(0.5);
    EXPECT_EQ(versus->state, MainGame::kWaiting);
    ASSERT_TRUE(versus->resultDialog->isShown());
    EXPECT_EQ(versus->result, GameOnline::kDraw);
    EXPECT_EQ(versus->resultDialog->getContentLabel()->getString(), "It's deuce for all. Goodluck to you.");
    EXPECT_EQ(storedScore(), kMoney);
    // A draw leaves the stored money as it was, so no score is submitted either.
    EXPECT_EQ(lastSubmission(), "");
    EXPECT_FALSE(DataGameManager::getInstance()->isPlaying);
    EXPECT_TRUE(logged("gameover 3 and 3 and 0 and 0"));
}

TEST_F(VersusRoundTest, BackgroundTimeCountsAgainstTheClock) {
    startFrozen();
    const int before = versus->timeLeft;
    // deltaTime is in seconds and timeLeft in half-second ticks. Ten seconds away cost 20 ticks,
    // and the ordinary tick that collects them costs one more, hence 21. The field must then be 0,
    // or the same absence would be charged again on the next tick.
    DataGameManager::getInstance()->deltaTime = 10;
    advance(0.5);
    EXPECT_EQ(versus->timeLeft, before - 21);
    EXPECT_EQ(DataGameManager::getInstance()->deltaTime, 0);
}

// How a match ends and what it pays, from 20,000 stored.
struct Ending {
    const char* name;
    // Index 0 stands for a stake of 10,000, 1 for 30,000 and 2 for 80,000, as the amounts in the
    // table below show.
    int stakeIndex;
    int scoreA, lifeA, scoreB, lifeB;
    bool stop;  // the player confirms the stop dialog instead of the clock running out
    // One of GameOnline's kDraw, kWon and kLost.
    int result;
    int money;  // stored afterwards
    const char* text;
};

// Runs one match per table row. The row sets scores and lives, the match ends by the clock or by
// the stop dialog, and the text, the stored money and the submitted score are compared.
class VersusEndingTest : public VersusRoundTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(VersusEndingTest, DecidesByScoreThenLivesAndStoresTheMoney) {
    const Ending& e = GetParam();
    // Set directly, without the search screen and its check of the player's money. That is how a
    // row can play for 80,000 or 30,000 with 20,000 stored.
    DataGameManager::getInstance()->versusStakeIndex = e.stakeIndex;
    startFrozen();
    // Written after startFrozen(), so that the start of the match cannot overwrite the values. The
    // bot is held still and cannot change them before the end.
    versus->scoreA = e.scoreA;
    versus->lifeA = e.lifeA;
    versus->scoreB = e.scoreB;
    versus->lifeB = e.lifeB;
    if (e.stop) {
        tapLifeline(kStopX);
        ASSERT_TRUE(versus->stopDialog->isShown());
        EXPECT_EQ(versus->stopDialog->getContentLabel()->getString(),
                  "You'll lost if you stop game here. Are you sure that you want stop game from here?");
        tapNode(versus->stopDialog->getBtnOne());
    } else {
        runOutClock();
    }
    finishMatch();
    EXPECT_EQ(versus->result, e.result);
    EXPECT_EQ(versus->resultDialog->getContentLabel()->getString(), e.text);
    // The amount and its sign share a line.
    for (const std::string& line : versus->resultDialog->getContentLabel()->getLines())
        EXPECT_TRUE(line.empty() || line.front() != '$') << line;
    EXPECT_EQ(storedScore(), e.money);
    // The submitted number is the new total and not the amount won: a win of 10,000 submits
    // 30,000. A loss is submitted too, with what is left.
    EXPECT_EQ(lastSubmission(),
              e.result == GameOnline::kDraw ? "" : "submitScore Goldvane " + std::to_string(e.money));
    if (e.result == GameOnline::kWon) {
        EXPECT_TRUE(logged("scoregameonline " + std::to_string(e.money)));
    }
}

constexpr const char* kLost10 = "Game Over. You lost 10,000 $ for betting.";
constexpr const char* kWon10 = "Congratulation! You win, and  get 10,000 $.";

// Score decides first and lives count when scores are level: 2 to 2 with 3 lives against 2 wins,
// while 1 to 2 loses despite 3 lives against 3. Stopping loses even at 5 to 1. In the last row
// 20,000 - 30,000 would be negative, so 0 is stored, although the text still names the full
// 30,000.
INSTANTIATE_TEST_SUITE_P(
    Endings, VersusEndingTest,
    ::testing::Values(
        Ending{"level_draws", 0, 2, 3, 2, 3, false, GameOnline::kDraw, 20000,
               "It's deuce for all. Goodluck to you."},
        Ending{"level_with_more_lives_wins", 0, 2, 3, 2, 2, false, GameOnline::kWon, 30000, kWon10},
        Ending{"level_with_fewer_lives_loses", 0, 2, 1, 2, 3, false, GameOnline::kLost, 10000, kLost10},
        Ending{"leading_wins", 0, 3, 1, 1, 3, false, GameOnline::kWon, 30000, kWon10},
        Ending{"trailing_loses", 0, 1, 3, 2, 3, false, GameOnline::kLost, 10000, kLost10},
        Ending{"stop_loses_when_leading", 0, 5, 3, 1, 3, true, GameOnline::kLost, 10000, kLost10},
        Ending{"win_at_80000", 2, 4, 3, 1, 3, false, GameOnline::kWon, 100000,
               "Congratulation! You win, and  get 80,000 $."},
        Ending{"loss_beyond_the_money_stores_0", 1, 0, 3, 1, 3, false, GameOnline::kLost, 0,
               "Game Over. You lost 30,000 $ for betting."}),
    [](const ::testing::TestParamInfo<Ending>& info) { return std::string(info.param.name); });

TEST_F(VersusRoundTest, ARightAnswerScoresAndAWrongOneCostsALifeAndBothMoveOn) {
    startFrozen();
    answerAndReveal(versus->trueAnswer);
    EXPECT_EQ(versus->scoreA, 1);
    EXPECT_EQ(versus->scoreLabelA->getString(), "1");
    EXPECT_EQ(versus->scoreFlyLabel->getString(), "1");
    EXPECT_EQ(versus->questionNumber, 2);
    // The flying score is still on its way when the reveal ends. It has to be at (430, 41) once
    // the next question has been running for 0.6 s.
    EXPECT_GT(versus->scoreFlyLabel->getPositionY(), 41);
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning, 2));
    advance(0.6);
    EXPECT_EQ(versus->scoreFlyLabel->getPosition(), engine::Vec2(430, 41));

    // Kept in a variable because its button is looked at after the reveal, when the round has
    // already moved on to question 3. Answers count from 1 and the buttons from index 0, hence the
    // chosen - 1 below.
    const int chosen = wrongAnswer();
    answerAndReveal(chosen);
    EXPECT_EQ(versus->lifeA, 2);
    EXPECT_EQ(versus->scoreA, 1);
    EXPECT_EQ(versus->questionNumber, 3);
    // The red marks show the lives lost, so 2 lives left means one red mark. The other side has
    // lost none and keeps its three blue ones.
    EXPECT_EQ(visibleMark(true, versus), "res/1xred.png");
    EXPECT_EQ(visibleMark(false, versus), "res/3xblue.png");
    EXPECT_EQ(versus->answerButtons[static_cast<size_t>(chosen - 1)]->describeImage(),
              "res/answer_button.png");
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning, 2));
    EXPECT_FALSE(versus->isAnswerLocked);

    answerAndReveal(wrongAnswer());
    EXPECT_EQ(visibleMark(true, versus), "res/2xred.png");
    // The whole list is compared in order, so an extra or repeated sound fails the test as well as
    // a missing one.
    const std::vector<std::string> sounds = engine::AudioEngine::effectsPlayed();
    EXPECT_EQ(sounds, (std::vector<std::string>{"sound/count_down.mp3", "sound/right_ans.mp3",
                                                "sound/wrong_ans.mp3", "sound/wrong_ans.mp3"}));
}

// The player's last life: the match ends at once, or the player waits.
struct LastLife {
    const char* name;
    int scoreA, scoreB, lifeB;
    // True when the match is decided by the player's last life: the player trails and can no
    // longer score, or the bot has no lives either.
    bool ends;
};

class VersusLastLifeTest : public VersusRoundTest, public ::testing::WithParamInterface<LastLife> {};

TEST_P(VersusLastLifeTest, EndsWhenTrailingOrTheBotIsOutOtherwiseWaitsLocked) {
    const LastLife& c = GetParam();
    startFrozen();
    // One wrong answer is now enough to take the last life.
    versus->lifeA = 1;
    versus->scoreA = c.scoreA;
    versus->scoreB = c.scoreB;
    versus->lifeB = c.lifeB;
    answerAndReveal(wrongAnswer());
    EXPECT_EQ(versus->lifeA, 0);
    EXPECT_EQ(visibleMark(true, versus), "res/3xred.png");
    // No new question is drawn after the last life, whether the match ends or waits.
    EXPECT_EQ(versus->questionNumber, 1);
    // The log line gives the bot's lives, the bot's score and then the player's score. For the
    // level case it reads "gameover lifeA 0 and 3 and 1 and 1".
    EXPECT_TRUE(logged("gameover lifeA 0 and " + std::to_string(c.lifeB) + " and " +
                       std::to_string(c.scoreB) + " and " + std::to_string(c.scoreA)));
    if (c.ends) {
        finishMatch();
        return;
    }
    EXPECT_EQ(versus->state, MainGame::kQuestionRunning);
    const int clock = versus->timeLeft;
    // Three seconds are six clock ticks. The question must outlast them, because the bot still has
    // lives and the result is open.
    advance(3);
    EXPECT_EQ(versus->state, MainGame::kQuestionRunning);
    EXPECT_LT(versus->timeLeft, clock) << "the clock keeps running";
    answer(versus->trueAnswer);
    EXPECT_EQ(versus->state, MainGame::kQuestionRunning) << "answers stay locked";
    EXPECT_EQ(versus->scoreA, c.scoreA);
    EXPECT_FALSE(versus->resultDialog->isShown());
}

// At 0 to 1 the player cannot catch up, so the match ends. At 1 to 1 or 2 to 1 the bot still has 3
// lives and may score, so the player waits for the bot or the clock.
INSTANTIATE_TEST_SUITE_P(
    LastLives, VersusLastLifeTest,
    ::testing::Values(LastLife{"trailing_ends", 0, 1, 3, true}, LastLife{"bot_out_ends", 2, 1, 0, true},
                      LastLife{"level_waits", 1, 1, 3, false}, LastLife{"leading_waits", 2, 1, 3, false}),
    [](const ::testing::TestParamInfo<LastLife>& info) { return std::string(info.param.name); });

// The bot's last life: the match ends, or the bot stops and the player plays on.
struct BotOut {
    const char* name;
    int scoreA, lifeA, scoreB;
    // True when nothing the player could still do would change the winner: the player already
    // leads, or has no lives left to play with.
    bool ends;
};

class VersusBotOutTest : public VersusRoundTest, public ::testing::WithParamInterface<BotOut> {};

TEST_P(VersusBotOutTest, EndsWhenThePlayerLeadsOrIsOutOtherwiseTheBotStops) {
    const BotOut& c = GetParam();
    startFrozen();
    versus->scoreA = c.scoreA;
    versus->lifeA = c.lifeA;
    // The layer and the bot each hold a score and a life count. Both copies are set together so
    // that the bot's next answer starts from the same numbers that the layer shows.
    versus->scoreB = versus->bot->score = c.scoreB;
    versus->lifeB = versus->bot->life = 1;
    botAnswersNext(false);
    // Long enough for the bot's once-a-second tick, which gives the wrong answer and takes its
    // last life.
    advance(1.0);
    EXPECT_EQ(versus->lifeB, 0);
    EXPECT_EQ(visibleMark(false, versus), "res/3xred.png");
    EXPECT_EQ(versus->bot->numQues, 2);
    if (c.ends) {
        finishMatch();
        return;
    }
    // The bot's tick has stopped: a pending right answer never lands.
    botAnswersNext(true);
    advance(3);
    EXPECT_EQ(versus->scoreB, c.scoreB);
    EXPECT_EQ(versus->state, MainGame::kQuestionRunning);
    // The round itself has to go on without the bot: a right answer is still accepted, revealed
    // and scored.
    answerAndReveal(versus->trueAnswer);
    EXPECT_EQ(versus->scoreA, c.scoreA + 1) << "the player plays on alone";
}

// The player leading 1 to 0 wins at once, and a player without lives at 0 to 2 cannot recover. At
// 1 to 1 or 0 to 2 with 3 lives the player can still gain points, so only the bot stops.
INSTANTIATE_TEST_SUITE_P(BotsOut, VersusBotOutTest,
                         ::testing::Values(BotOut{"player_leads_ends", 1, 3, 0, true},
                                           BotOut{"player_out_ends", 0, 0, 2, true},
                                           BotOut{"level_bot_stops", 1, 3, 1, false},
                                           BotOut{"trailing_bot_stops", 0, 3, 2, false}),
                         [](const ::testing::TestParamInfo<BotOut>& info) {
                             return std::string(info.param.name);
                         });

TEST_F(VersusRoundTest, TheBotScoresOnItsOwnClock) {
    // The bot is not frozen here, as its own timing is what is being tested.
    startQuestion();
    versus->bot->rateTrue = 1000;  // always right
    // The loop ends at the first point, or after 720 frames, so a bot that never scores gives a
    // failure and not a hang.
    for (int i = 0; i < 60 * 12 && versus->scoreB == 0; ++i) frames(1);
    EXPECT_EQ(versus->scoreB, 1);
    EXPECT_EQ(versus->bot->score, 1);
    EXPECT_EQ(versus->scoreLabelB->getString(), "1");
    EXPECT_EQ(versus->bot->numQues, 2);
}

TEST_F(VersusRoundTest, NothingTheBotDoesAfterTheEndChangesTheResult) {
    startFrozen();
    versus->scoreA = 1;
    runOutClock();
    advance(0.5);
    ASSERT_EQ(versus->state, MainGame::kRoundOver);
    // The bot's once-a-second tick can fall between the decision and the
    // result, which comes half a second later: run one there, about to score.
    botAnswersNext(true);
    // The score is 1 to 0 before the extra tick, with lives level. If that tick were counted it
    // would be 1 to 1, and the win would turn into a draw.
    versus->bot->score = versus->scoreB = 0;
    // Called by hand, because the scheduler's own tick might not fall inside this half second.
    versus->updateBot(1.0f);
    advance(0.5);
    finishMatch();
    EXPECT_EQ(versus->scoreB, 0);
    EXPECT_EQ(versus->result, GameOnline::kWon);
}

TEST_F(VersusRoundTest, AnOpenStopDialogCloseWhenTheClockEndsTheMatch) {
    startFrozen();
    versus->scoreA = 1;
    tapLifeline(kStopX);
    ASSERT_TRUE(versus->stopDialog->isShown());
    runOutClock();
    advance(0.5);
    // The dialog must close by itself. Left open, its confirm button could still give up a match
    // that has been decided.
    EXPECT_FALSE(versus->stopDialog->isShown());
    finishMatch();
    EXPECT_EQ(versus->result, GameOnline::kWon);
    // Opening the stop dialog costs nothing; confirming it is what loses. The leading player is
    // paid the 10,000 as usual.
    EXPECT_EQ(storedScore(), kMoney + 10000);
}

TEST_F(VersusRoundTest, FromQuestionFifteenOnEveryQuestionIsAFreshLevelFifteenDraw) {
    startFrozen();
    reachQuestion(15);
    for (int number = 16; number <= 17; ++number) {
        // Each draw logs its query, so comparing the number of such lines before and after the
        // answer shows that exactly one new question was fetched.
        const int draws = count("select * from Questions15");
        answer(versus->trueAnswer);
        ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
        EXPECT_EQ(versus->questionNumber, number);
        EXPECT_EQ(count("select * from Questions15"), draws + 1);
        // With a start position of 0, rfind can match at the very beginning only, which makes this
        // a test for the prefix.
        EXPECT_EQ(versus->btnQuestion->getTitleText().rfind("L15 ", 0), 0u)
            << versus->btnQuestion->getTitleText();
    }
    // Fourteen right answers lead to question 15 and the loop adds two more.
    EXPECT_EQ(versus->scoreA, 16);
}

TEST_F(VersusRoundTest, OkOnTheResultGoesBackToTheSearch) {
    startFrozen();
    runOutClock();
    finishMatch();
    tapNode(versus->resultDialog->getBtnOne());
    settle();
    EXPECT_NE(runningLayer<FindCompetitor>(), nullptr);
}

TEST_F(VersusRoundTest, InReviewModeTheAskFriendsLifelineIsShut) {
    ASSERT_TRUE(DataGameManager::getInstance()->isReview);
    // In review mode the dialog is not even created, so code that uses it has to allow for null.
    EXPECT_EQ(versus->askFriendsDialog, nullptr);
    EXPECT_FALSE(versus->btnAskFriends->isEnabled());
    startFrozen();
    // The tap goes to where the button is drawn, which checks that a disabled button ignores it
    // and that the null dialog is not touched.
    tapLifeline(kAskFriendsX);
    EXPECT_FALSE(versus->isUsedAskFriends);
    EXPECT_EQ(versus->state, MainGame::kQuestionRunning);
}

class VersusShareTest : public VersusRoundTest {
protected:
    // The flag is set in the constructor because GoogleTest runs that before SetUp(), where the
    // inherited code prepares the screen. Setting it after the base SetUp() would be too late for
    // the dialog checked below.
    VersusShareTest() { review = false; }
    void SetUp() override {
        VersusRoundTest::SetUp();
        // The listener is what receives the outcome of the share. Without it the success reported
        // in the test would not reach the round, and no time would be added.
        plugins::Plugins::share().setListener(TBShareListener::getInstance());
    }
};

TEST_F(VersusShareTest, AskingFriendsSharesTheBoardAndASuccessAddsThirtySecondsAndKeepsThePicture) {
    ASSERT_NE(versus->askFriendsDialog, nullptr);
    EXPECT_TRUE(versus->btnAskFriends->isEnabled());
    startFrozen();
    tapLifeline(kAskFriendsX);
    ASSERT_TRUE(versus->askFriendsDialog->isShown());
    EXPECT_EQ(versus->askFriendsDialog->getContentLabel()->getString(),
              "You have 30s to ask your facebook friends. Do you use this help?");
    // Read before the tap, because the picture's file name carries the count as it stood at that
    // moment.
    const int count = TBShareListener::getInstance()->shareCount;
    tapNode(versus->askFriendsDialog->getBtnOne());
    frames(2);
    const plugins::ShareInfo& share = plugins::Plugins::desktop().share().lastShare();
    EXPECT_EQ(share.image, dataDir() + "BoardQuesShare" + std::to_string(count) + ".png");
    EXPECT_EQ(share.title, "Quorro Mindrung");
    EXPECT_EQ(share.text, "Can you answer this question?");
    // No time passes between this reading and the outcome, so the difference is the bonus alone:
    // 30 s at two ticks a second is 60.
    const int before = versus->timeLeft;
    plugins::Plugins::desktop().share().finish(plugins::ShareOutcome::Success);
    EXPECT_EQ(versus->timeLeft - before, 60);
    EXPECT_TRUE(engine::FileUtils::getInstance()->isFileExist(share.image));
}

}  // namespace
