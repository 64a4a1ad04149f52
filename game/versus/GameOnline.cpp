/*
 * Runs a versus match on two timers that share the scores, the lives and the round's state.
 * updateGame() counts the match clock every half second and steps the player's side from a
 * question through the reveal to the next question, while updateBot() moves the simulated opponent
 * once a second. Either side can call endRound() when the lives and scores settle the match, and
 * so can the clock. showDialogFinGame() then turns the totals into a result and a change of money.
 * startGame() has to make the bot before toShowQuesState() starts the timer that uses it.
 */
#include "game/versus/GameOnline.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "engine/base/CallFunc.h"
#include "engine/base/DelayTime.h"
#include "engine/base/Director.h"
#include "engine/base/FadeIn.h"
#include "engine/base/MoveBy.h"
#include "engine/base/MoveTo.h"
#include "engine/base/Scene.h"
#include "engine/base/Sequence.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/DataGameManager.h"
#include "game/data/Payout.h"
#include "game/data/StoreKeys.h"
#include "game/round/RoundSounds.h"
#include "game/social/Leaderboard.h"
#include "game/social/TBShareListener.h"
#include "game/ui/Dialog.h"
#include "game/ui/KeepAspect.h"
#include "game/ui/MoneyText.h"
#include "game/ui/SceneFade.h"
#include "game/ui/Theme.h"
#include "game/versus/FindCompetitor.h"
#include "plugins/Plugins.h"
#include "plugins/gameservices/GameServicesPlugin.h"

using engine::Button;
using engine::Vec2;
using TouchType = engine::Button::TouchEventType;

namespace {
// Two ticks make a second, so seconds are doubled before they come off the clock and ticks are
// halved for display.
constexpr float kTickInterval = 0.5f;
constexpr float kBotInterval = 1.0f;
// With separate keys the bot's turn can be unscheduled alone while the match tick, which still has
// to close the round, keeps running.
constexpr const char* kTickKey = "versusTick";
constexpr const char* kBotKey = "botTick";
constexpr int kVersusShareBonusTicks = 60;
constexpr const char* kRightSound = "sound/right_ans.mp3";
constexpr const char* kWrongSound = "sound/wrong_ans.mp3";
// Shared by the score label and its flying copy: the copy starts here and onTextFlyFinish() brings
// it back, so it lies hidden under the label between flights.
const Vec2 kScorePlace(430, 41);

// Falls back to a sprite without a picture, so a missing image leaves a gap on the screen and the
// callers can position the result without a null check.
engine::Sprite* spriteOrEmpty(const std::string& file) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    return sprite ? sprite : engine::Sprite::create();
}

// One side's marks, in the order shown for 3, 2, 1 and 0 lives.
void showLife(int lives, const std::array<engine::Sprite*, 4>& marks) {
    // Lives count down while marks count up: 3 lives show mark 0, 2 show mark 1, 0 show mark 3.
    // The clamp keeps one mark visible for a count outside 0 to 3.
    const int shown = 3 - std::clamp(lives, 0, 3);
    for (int i = 0; i < 4; ++i) marks[static_cast<size_t>(i)]->setVisible(i == shown);
}

std::string number(int n) { return std::to_string(n); }

}  // namespace

engine::Scene* GameOnline::createScene() { return roundScene<GameOnline>(); }

GameOnline* GameOnline::create() { return engine::createAutoreleased<GameOnline>(); }

bool GameOnline::init() {
    if (!MainGame::init()) return false;
    badge->setVisible(false);
    // The panels come first, because the life marks become children of the boards made there.
    buildPanels();
    buildLifeMarks();
    // Review mode builds no ask-friends dialog, so its lifeline stays shut.
    if (!askFriendsDialog) btnAskFriends->setEnabled(false);
    // No question is on the board yet; tickQuestionDue() lifts the lock once it has one to show.
    isAnswerLocked = true;
    return true;
}

void GameOnline::buildPanels() {
    DataGameManager* data = DataGameManager::getInstance();
    boardA = spriteOrEmpty("res/board.png");
    boardA->setPosition(390, 937);
    boardB = spriteOrEmpty("res/board.png");
    boardB->setPosition(358, 1222);
    avatarA = spriteOrEmpty(data->playerAvatarImage);
    KeepAspect::apply(avatarA);
    avatarA->setPosition(200, 1080);
    avatarB = spriteOrEmpty(data->opponentAvatarImage);
    KeepAspect::apply(avatarB);
    avatarB->setPosition(520, 1080);
    for (engine::Node* node : {static_cast<engine::Node*>(boardA), static_cast<engine::Node*>(boardB),
                               static_cast<engine::Node*>(avatarA), static_cast<engine::Node*>(avatarB)}) {
        addChild(node);
    }
    // The boards start invisible and showBoard() fades them in. Cascading carries the opacity to
    // the score labels and life marks, which would otherwise be visible on an invisible board.
    for (engine::Sprite* board : {boardA, boardB}) {
        board->setCascadeOpacityEnabled(true);
        board->setOpacity(0);
    }
    timeFrame = spriteOrEmpty("res/timeframe2.png");
    timeFrame->setPosition(360, 1080);
    addChild(timeFrame);
    scoreLabelA = engine::Label::createWithSystemFont("0", "", 40);
    scoreLabelA->setPosition(kScorePlace);
    // Drawn above the flying copy, which shows the same digits at the same place and must stay
    // covered until it moves.
    boardA->addChild(scoreLabelA, 1);
    scoreFlyLabel = engine::Label::createWithSystemFont("0", "", 40);
    scoreFlyLabel->setPosition(kScorePlace);
    boardA->addChild(scoreFlyLabel);
    scoreLabelB = engine::Label::createWithSystemFont("0", "", 40);
    scoreLabelB->setPosition(60, 41);
    boardB->addChild(scoreLabelB);
}

// The four marks of a side lie on one spot with the first visible, so losing a life only swaps
// which one shows. The order of the images has to match the order showLife() expects.
void GameOnline::buildLifeMarks() {
    struct Side {
        engine::Sprite* board;
        Vec2 place;
        // Addresses of the fields to fill, so that one loop builds both sides and still leaves
        // each mark in its own member.
        std::array<engine::Sprite**, 4> marks;
    };
    const Side sides[] = {{boardA, Vec2(250, 45), {&blueMarkA, &redMarkA1, &redMarkA2, &redMarkA3}},
                          {boardB, Vec2(245, 45), {&blueMarkB, &redMarkB1, &redMarkB2, &redMarkB3}}};
    const char* images[] = {"res/3xblue.png", "res/1xred.png", "res/2xred.png", "res/3xred.png"};
    for (const Side& side : sides) {
        for (size_t i = 0; i < 4; ++i) {
            engine::Sprite* mark = spriteOrEmpty(images[i]);
            mark->setPosition(side.place);
            mark->setVisible(i == 0);
            side.board->addChild(mark);
            *side.marks[i] = mark;
        }
    }
}

// Plays the opening: at 2 seconds the boards fade in and the avatars start to move, at 3.5 seconds
// the avatars arrive, and at 4 seconds toShowQuesState() starts the match.
void GameOnline::startGame() {
    timerLabel = engine::Label::createWithSystemFont("VS", "", 40);
    timerLabel->setPosition(99, 102);
    timeFrame->addChild(timerLabel);
    // The clock is set here but counts only from toShowQuesState() on. Until then the label reads
    // "VS"; the first tick leaves 179 and shows 89.
    timeLeft = kMatchTicks;
    runAction(engine::Sequence::create(
        engine::DelayTime::create(2), engine::CallFunc::create([this] { showBoard(); }),
        engine::DelayTime::create(2), engine::CallFunc::create([this] { toShowQuesState(); })));
    avatarA->runAction(
        engine::Sequence::create(engine::DelayTime::create(2), engine::MoveTo::create(1.5f, Vec2(160, 970))));
    avatarB->runAction(engine::Sequence::create(engine::DelayTime::create(2),
                                                engine::MoveTo::create(1.5f, Vec2(560, 1192))));
    if (DataGameManager::getInstance()->isEffectOn == 1) {
        engine::AudioEngine::stopBackgroundMusic();
        RoundSounds::play(RoundSounds::kCountDown);
    }
    const int level = Bot::chooseLevel(DataGameManager::getInstance()->versusStakeIndex);
    // updateBot() uses this pointer without a null check, so the bot must exist before its timer
    // starts.
    bot = std::make_unique<Bot>(level);
    engine::Log::print("level bot is %d", level);
    btnStop->addTouchEventListener([this](engine::Ref*, TouchType type) { onStopTouch(type); });
}

void GameOnline::showBoard() {
    boardA->runAction(engine::FadeIn::create(1));
    boardB->runAction(engine::FadeIn::create(1));
    // setScale() sets both axes alike and so wipes out the aspect correction made in
    // buildPanels(); it has to be applied again afterwards.
    avatarA->setScale(1.3f);
    KeepAspect::apply(avatarA);
}

void GameOnline::toShowQuesState() {
    state = kQuestionDue;
    DataGameManager::getInstance()->isPlaying = true;
    schedule([this](float dt) { updateGame(dt); }, kTickInterval, kTickKey);
    schedule([this](float dt) { updateBot(dt); }, kBotInterval, kBotKey);
    // The answers stay locked until the next tick fills in the first question:
    // a tap on the still blank board would score against a question not shown.
}

void GameOnline::updateGame(float) {
    if (state == kQuestionRunning || state == kReveal || state == kQuestionDue || state == kLadderDue) {
        DataGameManager* data = DataGameManager::getInstance();
        // deltaTime holds seconds to take off in addition to the tick itself. With 100 ticks left
        // and a deltaTime of 5, 100 - 1 - 10 leaves 89 and the label shows 44. It is zeroed at
        // once so that the same seconds are not charged twice.
        timeLeft = timeLeft - 1 - 2 * static_cast<int>(data->deltaTime);
        data->deltaTime = 0;
        // A clock of exactly 0 still plays its tick. Below 0 the return skips the switch, so a
        // reveal in progress is not stepped in the tick that ends the round.
        if (timeLeft < 0) {
            endRound();
            return;
        }
        timerLabel->setString(number(timeLeft / 2));
    }
    switch (state) {
        case kReveal:
            tickReveal();
            break;
        case kQuestionDue:
            tickQuestionDue();
            break;
        case kLadderDue:
            engine::Log::print("state timeline");
            // Spends one tick between questions. An answer applied at tick 10 passes here at tick
            // 11, and the next question appears at tick 12, one second after the answer was
            // applied.
            state = kQuestionDue;
            break;
        case kRoundOver:
            endMatchTick();
            break;
        default:
            break;
    }
}

// Blinks the right answer, one flip a tick, and plays the sound on the first tick only. The score
// stays untouched until kRevealTicks have passed; the counter is then reset for the next reveal
// and applyAnswer() judges the choice.
void GameOnline::tickReveal() {
    Button* right = answerButton(trueAnswer);
    if (right) right->setBright(!right->isBright());
    if (blinkCount == 0) RoundSounds::play(chosenAnswer == trueAnswer ? kRightSound : kWrongSound);
    ++blinkCount;
    if (blinkCount < kRevealTicks) return;
    blinkCount = 0;
    applyAnswer();
}

void GameOnline::tickQuestionDue() {
    // Unlocking and filling in the question happen in the same tick, so a tap cannot be judged
    // against the trueAnswer of the previous question.
    isAnswerLocked = false;
    is5050Active = false;
    Question* q = DataGameManager::getInstance()->getQuestion(questionNumber);
    btnQuestion->setTitleText(q->getQuestion());
    btnAnsA->setTitleText(q->getAnsA());
    btnAnsB->setTitleText(q->getAnsB());
    btnAnsC->setTitleText(q->getAnsC());
    btnAnsD->setTitleText(q->getAnsD());
    trueAnswer = q->getTrueAns();
    engine::Log::print("hhh trueans %d", trueAnswer);
    state = kQuestionRunning;
}

void GameOnline::endMatchTick() {
    engine::Log::print("gameover %d and %d and %d and %d", lifeA, lifeB, scoreB, scoreA);
    // Leaving kRoundOver first makes this run once: the match tick stays scheduled, but kWaiting
    // neither counts the clock nor has a step in updateGame().
    state = kWaiting;
    finishRound();
    DataGameManager::getInstance()->isPlaying = false;
    unschedule(kBotKey);
}

void GameOnline::onClickAnswer() {
    if (Button* chosen = answerButton(chosenAnswer))
        chosen->loadTextureNormal("res/choice_answer_button.png");
    // The tap only starts the reveal. Locking the answers keeps a second tap from changing
    // chosenAnswer before applyAnswer() reads it.
    state = kReveal;
    isAnswerLocked = true;
}

void GameOnline::applyAnswer() {
    Button* chosen = answerButton(chosenAnswer);
    if (chosenAnswer == trueAnswer) {
        // The number moves on before loadMoreQuestions() tests it: going from 3 to 4 loads a group
        // before tickQuestionDue() asks for question 4.
        ++questionNumber;
        ++scoreA;
        state = kLadderDue;
        if (chosen) chosen->loadTextureNormal("res/answer_button.png");
        loadMoreQuestions();
        scoreLabelA->setString(number(scoreA));
        scoreFlyLabel->setString(number(scoreA));
        scoreFlyLabel->runAction(
            engine::Sequence::create(engine::MoveBy::create(1.5f, Vec2(0, 100)),
                                     engine::CallFunc::create([this] { onTextFlyFinish(); })));
        return;
    }
    // Holds while a life remains after this mistake: 3 becomes 2 and 2 becomes 1, and the match
    // goes on with the next question. The last life is handled below, where no new question is
    // loaded.
    if (lifeA - 1 > 0) {
        --lifeA;
        state = kLadderDue;
        ++questionNumber;
        if (chosen) chosen->loadTextureNormal("res/answer_button.png");
        loadMoreQuestions();
        showLifeA();
        return;
    }
    lifeA = 0;
    // Out of lives: trailing, or against a bot that is out too, the match is
    // over; otherwise the player waits with locked answers while the bot plays.
    if (scoreB > scoreA || lifeB == 0) {
        endRound();
    } else {
        // This state has no step in updateGame() but still counts the clock, so the match can end
        // by time while the bot plays on.
        state = kQuestionRunning;
    }
    isAnswerLocked = true;
    engine::Log::print("gameover lifeA %d and %d and %d and %d", 0, lifeB, scoreB, scoreA);
    showLifeA();
}

void GameOnline::loadMoreQuestions() {
    if (questionNumber == 4 || questionNumber == 9 || questionNumber >= 14) {
        DataGameManager::getInstance()->loadGroupQuestion();
    }
}

void GameOnline::onTextFlyFinish() { scoreFlyLabel->setPosition(kScorePlace); }

void GameOnline::updateBot(float) {
    // The opponent's last answer cannot change a match that is already decided.
    if (isRoundDecided()) return;
    // Each question takes the bot timeAns + 2 seconds. With timeAns 3 it decides at second 0,
    // waits through seconds 1, 2 and 3, answers at second 4 and decides again at second 5.
    switch (bot->state) {
        case Bot::kDecide:
            // The result is drawn before the time, because generateTime() gives a wrong answer a
            // longer delay once lives are lost.
            isTrueBot = bot->generateResult();
            bot->generateTime();
            bot->state = Bot::kWait;
            break;
        case Bot::kWait:
            if (--bot->timeAns <= 0) bot->state = Bot::kAnswer;
            break;
        case Bot::kAnswer:
            if (isTrueBot) {
                ++bot->score;
                ++scoreB;
            } else {
                --bot->life;
                lifeB = bot->life;
            }
            scoreLabelB->setString(number(bot->score));
            showLifeB();
            // The count rises after right and wrong answers alike, and each step lowers the bot's
            // chance of being right by two per cent.
            ++bot->numQues;
            if (lifeB == 0) {
                // Out of lives: the match ends when the player is out too or
                // leads; otherwise the player plays on alone.
                if (lifeA == 0 || scoreA > scoreB) {
                    endRound();
                } else {
                    unschedule(kBotKey);
                }
            }
            bot->state = Bot::kDecide;
            break;
        default:
            break;
    }
}

void GameOnline::showLifeA() { showLife(lifeA, {blueMarkA, redMarkA1, redMarkA2, redMarkA3}); }

void GameOnline::showLifeB() { showLife(lifeB, {blueMarkB, redMarkB1, redMarkB2, redMarkB3}); }

void GameOnline::onStopTouch(TouchType type) {
    if (type != TouchType::ENDED || !canStop()) return;
    btnStop->setBright(false);
    flyIcon("res/help_5.png", 640, 2.0f, 1.6f, 2.0f);
    stopDialog->setContentText(
        "You'll lost if you stop game here. Are you sure that you want stop game from here?");
    stopDialog->show();
}

int GameOnline::stakeAmount() const {
    return FindCompetitor::stakeAmount(DataGameManager::getInstance()->versusStakeIndex);
}

bool GameOnline::takeShareBonus() {
    // Added in clock ticks: 60 half-second ticks are 30 seconds.
    addTime(kVersusShareBonusTicks);
    return true;
}

// Settles the match. Stopping loses whatever the score; otherwise the higher score wins and equal
// scores go to the side with more lives, so 5 to 5 with 2 lives against 1 is a win. Only equal
// scores and equal lives draw, and a draw changes no money and submits no score.
void GameOnline::showDialogFinGame() {
    const int amount = stakeAmount();
    if (isStopped || scoreA < scoreB) {
        result = kLost;
    } else if (scoreA > scoreB) {
        result = kWon;
    } else {
        result = lifeA > lifeB ? kWon : (lifeA == lifeB ? kDraw : kLost);
    }
    RoundSounds::play(RoundSounds::kClaps);
    if (result == kDraw) {
        resultDialog->setContentText("It's deuce for all. Goodluck to you.");
    } else {
        const bool won = result == kWon;
        // The stake is added or taken as one signed amount: a lost stake of 30000 is passed as
        // -30000. The new total goes to the leaderboard after a loss as well as after a win.
        const int total = Payout::add(StoreKeys::kScore, won ? amount : -static_cast<long long>(amount));
        resultDialog->setContentText(won ? MoneyText::fill("Congratulation! You win, and  get %s $.", amount)
                                         : MoneyText::fill("Game Over. You lost %s $ for betting.", amount));
        if (won) engine::Log::print("scoregameonline %d", total);
        plugins::Plugins::gameServices().submitScore(Leaderboard::kName, total);
        Payout::settle();
    }
    resultDialog->show();
}

void GameOnline::renderDialogThongbao() {
    resultDialog = makeStandardDialog(
        "OK",
        [this] {
            resultDialog->hide();
            SceneFade::replace(FindCompetitor::createScene());
        },
        "Share", [this] { onShareResult(stakeAmount()); });
}

void GameOnline::renderDialogConsulant() {
    // Cleared first because init() reads a null pointer as "no such dialog" and then disables the
    // lifeline's button.
    askFriendsDialog = nullptr;
    if (DataGameManager::getInstance()->isReview) return;
    askFriendsDialog =
        makeAskFriendsDialog("You have 30s to ask your facebook friends. Do you use this help?",
                             [this] { shareQuestionPicture(); });
}

void GameOnline::shareQuestionPicture() {
    char file[48];
    // The running share count goes into the name, so pictures taken at different counts do not
    // overwrite each other. Sharing waits for the callback, which receives the path of the saved
    // picture.
    std::snprintf(file, sizeof file, "BoardQuesShare%d.png", TBShareListener::getInstance()->shareCount);
    saveScreenPicture(file, [](const std::string& path) {
        TBShareListener::getInstance()->shareImage(path, "Quorro Mindrung", "Can you answer this question?");
    });
}
