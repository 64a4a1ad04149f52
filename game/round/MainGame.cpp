/*
 * Runs one quiz round as a small state machine, stepped by a half-second timer that startGame
 * starts. init builds the board, buttons and hidden dialogs. After that each question goes from
 * the ladder, through toShowQuesState, to a running clock, then to a blinking reveal, and back to
 * the ladder or to the end of the round. Touch handlers mostly set flags, the state or the reward
 * state, and the next tick acts on them. isAnswerLocked is shared by the answers and the
 * lifelines, and endRound is the single gate through which a round ends.
 */
#include "game/round/MainGame.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "engine/base/CallFunc.h"
#include "engine/base/DelayTime.h"
#include "engine/base/Director.h"
#include "engine/base/FadeOut.h"
#include "engine/base/MoveTo.h"
#include "engine/base/ScaleTo.h"
#include "engine/base/Scene.h"
#include "engine/base/Sequence.h"
#include "engine/base/Spawn.h"
#include "engine/media/RenderTexture.h"
#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/HelloWorld.h"
#include "game/bridge/MakerLinks.h"
#include "game/data/DataGameManager.h"
#include "game/data/Payout.h"
#include "game/data/RewardState.h"
#include "game/data/StoreKeys.h"
#include "game/promo/AdPlacements.h"
#include "game/promo/Promoly.h"
#include "game/round/DialogAudence.h"
#include "game/round/DialogCall.h"
#include "game/round/PrizeLadder.h"
#include "game/round/RoundSounds.h"
#include "game/round/TimelineQuestionLayer.h"
#include "game/social/Leaderboard.h"
#include "game/social/TBShareListener.h"
#include "game/ui/Dialog.h"
#include "game/ui/KeepAspect.h"
#include "game/ui/MoneyText.h"
#include "game/ui/SceneFade.h"
#include "game/ui/Theme.h"
#include "plugins/Plugins.h"
#include "plugins/ads/AdMobPlugin.h"
#include "plugins/gameservices/GameServicesPlugin.h"

using engine::Button;
using engine::Director;
using engine::Vec2;
using TouchType = engine::Button::TouchEventType;

namespace {
// Clock values count these half-second ticks, not seconds. The halving in the clock label and the
// doubling of background time in tickQuestion both rely on 0.5, so all three must change together.
constexpr float kTickInterval = 0.5f;
constexpr const char* kTickKey = "roundTick";

Vec2 origin() { return Director::getInstance()->getVisibleOrigin(); }
engine::Size visible() { return Director::getInstance()->getVisibleSize(); }

// Guards array indexing: share arrays have five slots, so a number outside 1 to 4 would hit the
// unused slot 0 or run past the end.
bool isAnswerNumber(int n) { return n >= 1 && n <= 4; }

// The audience without a 50:50: A draws from the whole range, B, C and D from
// what is left in turn, and nine times out of ten the largest share (the
// earliest on a tie) changes places with the right answer's.
void drawAudienceShares(std::array<int, 5>& share, int r, int trueAnswer) {
    // D takes the remainder, so the four shares always add up to 100. Example: draws of 40, 35 and
    // 10 leave 15, giving A 40, B 35, C 10, D 15. If C is right and r is 9 or less, A and C change
    // places: A 10, B 35, C 40, D 15.
    const int p0 = engine::Random::random(0, 100);
    const int rest = 100 - p0;
    const int p1 = rest >= 1 ? engine::Random::random(0, rest) : 0;
    const int p2 = rest - p1 >= 1 ? engine::Random::random(0, rest - p1) : 0;
    share = {0, p0, p1, p2, rest - p1 - p2};
    int maxIndex = 1;
    for (int n = 2; n <= 4; ++n) {
        if (share[static_cast<size_t>(n)] > share[static_cast<size_t>(maxIndex)]) maxIndex = n;
    }
    engine::Log::print("max %d and index %d", share[static_cast<size_t>(maxIndex)], maxIndex - 1);
    if (r <= 9 && isAnswerNumber(trueAnswer)) {
        std::swap(share[static_cast<size_t>(maxIndex)], share[static_cast<size_t>(trueAnswer)]);
    }
}

}  // namespace

engine::Scene* MainGame::createScene() { return roundScene<MainGame>(); }

MainGame* MainGame::create() { return engine::createAutoreleased<MainGame>(); }

// The order matters: questions are requested before anything is drawn, and the lifeline buttons
// must exist before armLifelines attaches to them. No ticks run yet, because the timer is only
// scheduled in startGame.
bool MainGame::init() {
    if (!Layer::init()) return false;
    onLoadResources();
    buildBoard();
    buildAnswers();
    state = kWaiting;
    buildLifelines();
    armLifelines();
    buildLifelineDialogs();
    renderDialogConsulant();
    renderDialogThongbao();
    renderDialogAnswerAgain();
    // The callbacks read the stopDialog member when a button is pressed, not while the dialog is
    // being built, so assigning it from the return value is early enough.
    stopDialog = makeStandardDialog(
        "Yes", [this] { confirmStop(); }, "No",
        [this] {
            stopDialog->hide();
            btnStop->setBright(true);
        });
    Promoly::GI()->showAdmob(3, true);
    Promoly::GI()->showBanner();
    DataGameManager* data = DataGameManager::getInstance();
    // The data manager is shared between rounds, so the second chance has to be reset here.
    // onClickAnswer only offers it from kIdle, which limits it to one per round.
    data->rewardState = RewardState::kIdle;
    // Background time left over from the previous round's last reveal is not
    // this round's to pay for.
    data->deltaTime = 0;
    return true;
}

void MainGame::buildBoard() {
    const Vec2 o = origin();
    const engine::Size size = visible();
    if (engine::Sprite* background = engine::Sprite::create(Theme::path("res/background.png"))) {
        background->setPosition(o.x + size.width / 2, o.y + size.height / 2);
        addChild(background);
    }
    badge = engine::Sprite::create(Theme::path("res/huyhieu.png"));
    // An empty sprite stands in for a missing picture, because the lines below use badge without a
    // check. The background above is a local and is simply left out when missing.
    if (!badge) badge = engine::Sprite::create();
    badge->setPosition(o.x + size.width / 2, o.y + 1070);
    KeepAspect::apply(badge);
    addChild(badge);
    btnQuestion = Button::create("res/question_board.png");
    btnQuestion->setPosition(o.x + size.width / 2, o.y + 650);
    btnQuestion->setTitleFontSize(34);
    btnQuestion->setTitleColor(engine::Color3B::white());
    btnQuestion->getTitleLabel()->setMaxLineWidth(500);
    // On the board, between the clock below it and the lifelines above: a pushed or
    // served question can be any length.
    btnQuestion->getTitleLabel()->setFitBox(500, 160, 22);
    addChild(btnQuestion);
}

void MainGame::buildAnswers() {
    const Vec2 o = origin();
    const float x = o.x + visible().width / 2;
    struct Spec {
        Button** field;
        int tag;
        float y;
        const char* letter;
        float letterY;
    };
    // Each entry points at the member to fill, so one loop creates all four buttons. The tag is
    // also the answer number that is compared with trueAnswer.
    const Spec specs[] = {{&btnAnsA, 1, 460, "res/ansa.png", 50},
                          {&btnAnsB, 2, 360, "res/ansb.png", 50},
                          {&btnAnsC, 3, 260, "res/ansc.png", 50},
                          {&btnAnsD, 4, 160, "res/ansd.png", 52}};
    for (const Spec& spec : specs) {
        Button* button = Button::create("res/answer_button.png", "res/choice_answer_button.png",
                                        "res/right_answer_button.png");
        button->setPosition(x, o.y + spec.y);
        button->setTitleFontSize(32);
        // Between the letter and the button's right end, mirrored about its centre.
        button->getTitleLabel()->setFitBox(380, 80, 20);
        if (engine::Sprite* letter = engine::Sprite::create(spec.letter)) {
            letter->setPosition(125, spec.letterY);
            KeepAspect::apply(letter);
            button->addChild(letter);
        }
        // Copied so that the listener holds its own number: spec refers to a local array that is
        // gone by the time the button is touched.
        const int answer = spec.tag;
        button->addTouchEventListener(
            [this, answer](engine::Ref*, TouchType type) { onAnswerTouch(answer, type); });
        addChild(button, 0, spec.tag);
        *spec.field = button;
    }
    // Filled after the loop, once the four members are set, and in A to D order, since
    // answerButton(n) reads index n - 1.
    answerButtons = {btnAnsA, btnAnsB, btnAnsC, btnAnsD};
}

void MainGame::buildLifelines() {
    const Vec2 o = origin();
    if (engine::Sprite* line = engine::Sprite::create("res/line.png")) {
        line->setPosition(o.x + visible().width / 2 - 5, o.y + 820);
        addChild(line);
    }
    struct Spec {
        Button** field;
        const char* normal;
        const char* disabled;
        float x;
    };
    const Spec specs[] = {{&btn5050, "res/help_3.png", "res/help_3_disable.png", 80},
                          {&btnCall, "res/help_4.png", "res/help_4_disable.png", 220},
                          {&btnAudience, "res/help_2.png", "res/help_2_disable.png", 360},
                          {&btnAskFriends, "res/help_1.png", "res/help_1_disable.png", 500},
                          {&btnStop, "res/help_5.png", "res/help_5_disable.png", 640}};
    for (const Spec& spec : specs) {
        const std::string disabled = Theme::path(spec.disabled);
        Button* button = Button::create(Theme::path(spec.normal), disabled, disabled);
        button->setPosition(o.x + spec.x, o.y + 820);
        KeepAspect::apply(button);
        addChild(button);
        *spec.field = button;
    }
}

// Shared frame for the two-button dialogs: created hidden and placed at z-order 1, above the board
// and its buttons. The callbacks passed in do their own hiding where they want the dialog closed.
Dialog* MainGame::makeStandardDialog(const char* first, const std::function<void()>& onFirst,
                                     const char* second, const std::function<void()>& onSecond) {
    Dialog* dialog = Dialog::create(Theme::path("res/thongbao.png").c_str());
    dialog->createBtnOneRenderer(first, onFirst, 1.2f, 80, 30);
    dialog->createBtnTwoRenderer(second, onSecond, 1.2f, 80, 30);
    dialog->setVisible(false);
    addChild(dialog, 1);
    return dialog;
}

// Gives null for any number outside 1 to 4, such as a choice not yet made, so callers with an
// unchecked number must test the result.
Button* MainGame::answerButton(int n) const {
    return n >= 1 && n <= 4 ? answerButtons[static_cast<size_t>(n - 1)] : nullptr;
}

// The grow, fade and move run together, so the flight lasts as long as the longest of them, and
// the delay comes on top. The audience icon calls `then` after 1 + 1 = 2 seconds, the call icon
// after 1 + 0 = 1 second.
engine::Sprite* MainGame::flyIcon(const char* image, float x, float scaleTime, float fadeTime, float moveTime,
                                  float delay, const std::function<void()>& then) {
    engine::Sprite* icon = engine::Sprite::create(Theme::path(image));
    if (!icon) return nullptr;
    icon->setPosition(x, 810);
    addChild(icon);
    engine::Spawn* flight =
        engine::Spawn::create(engine::ScaleTo::create(scaleTime, 10), engine::FadeOut::create(fadeTime),
                              engine::MoveTo::create(moveTime, Vec2(360, 500)));
    // The icon is removed last, since it is the node running the action that holds this callback.
    engine::CallFunc* landed = engine::CallFunc::create([icon, then] {
        if (then) then();
        icon->removeFromParent();
    });
    icon->runAction(engine::Sequence::create(flight, engine::DelayTime::create(delay), landed));
    return icon;
}

void MainGame::buildLifelineDialogs() {
    audienceDialog = DialogAudence::create();
    if (audienceDialog) {
        audienceDialog->setVisible(false);
        addChild(audienceDialog, 1);
    }
    callDialog = DialogCall::create();
    if (callDialog) {
        callDialog->setMainGame(this);
        callDialog->setVisible(false);
        addChild(callDialog, 1);
    }
}

// The stop button is left out on purpose of the flow: it gets its listener in startGame, when
// there is a round to stop.
void MainGame::armLifelines() {
    btn5050->addTouchEventListener([this](engine::Ref*, TouchType type) { on5050Touch(type); });
    btnAudience->addTouchEventListener([this](engine::Ref*, TouchType type) { onAudienceTouch(type); });
    btnCall->addTouchEventListener([this](engine::Ref*, TouchType type) { onCallTouch(type); });
    btnAskFriends->addTouchEventListener([this](engine::Ref*, TouchType type) { onAskFriendsTouch(type); });
}

// The press already spends the picture; only a release on the button spends
// the lifeline, so a cancelled press can be made again.
void MainGame::on5050Touch(TouchType type) {
    if (isUsed5050 || isAnswerLocked) return;
    if (type == TouchType::BEGAN) {
        btn5050->setBright(false);
        flyIcon("res/help_3.png", 80, 2.0f, 1.6f, 2.0f);
    } else if (type == TouchType::ENDED) {
        // The lock is held only for the length of help5050, which releases it again before
        // returning.
        isAnswerLocked = true;
        help5050();
        isUsed5050 = true;
    }
}

void MainGame::onAudienceTouch(TouchType type) {
    if (type != TouchType::ENDED || isUsedAudience || isAnswerLocked) return;
    // Taken at release and held through the flight, so neither an answer nor another lifeline can
    // start before the result appears. unlockAfterLifeline gives it back.
    isAnswerLocked = true;
    btnAudience->setBright(false);
    flyIcon("res/help_2.png", 360, 1.0f, 1.0f, 1.0f, 1.0f, [this] { helpAudience(); });
    isUsedAudience = true;
}

void MainGame::onCallTouch(TouchType type) {
    if (type != TouchType::ENDED || isUsedCall || isAnswerLocked) return;
    isAnswerLocked = true;
    btnCall->setBright(false);
    flyIcon("res/help_4.png", 220, 1.0f, 1.0f, 1.0f, 0.0f, [this] { helpCall(); });
    isUsedCall = true;
}

// Unlike the other lifelines this one does not take the answer lock, and the clock keeps running
// while the dialog is open.
void MainGame::onAskFriendsTouch(TouchType type) {
    if (type != TouchType::ENDED || isUsedAskFriends || isAnswerLocked) return;
    btnAskFriends->setBright(false);
    askFriendsDialog->show();
    isUsedAskFriends = true;
}

// Picks two different wrong answers and remembers the one left standing. With trueAnswer 2 the
// wrong list is 1, 3, 4; i = 0 and j = 2 empty A and D, and otherAnswer5050 becomes 3. The list
// has its three entries only while trueAnswer lies in 1 to 4.
void MainGame::help5050() {
    std::vector<int> wrong;
    for (int n = 1; n <= 4; ++n) {
        if (n != trueAnswer) wrong.push_back(n);
    }
    const int i = engine::Random::random(1, 3) - 1;
    int j = i;
    while (j == i) j = engine::Random::random(1, 3) - 1;
    const int removedA = wrong[static_cast<size_t>(i)];
    const int removedB = wrong[static_cast<size_t>(j)];
    answerButton(removedA)->setTitleText("");
    answerButton(removedB)->setTitleText("");
    for (int n = 1; n <= 4; ++n) {
        if (n != trueAnswer && n != removedA && n != removedB) {
            otherAnswer5050 = n;
            break;
        }
    }
    engine::Log::print("indexOtherAns5050 %d and current ans %d", otherAnswer5050, trueAnswer);
    isAnswerLocked = false;
    // Separate from isUsed5050: this flag covers the current question and is cleared when the next
    // one is shown, while isUsed5050 stays set so the lifeline cannot be used twice.
    is5050Active = true;
}

void MainGame::helpAudience() {
    // The flight may land after the round has ended; its dialog then stays shut.
    if (isRoundDecided()) return;
    // Indexed by answer number; slot 0 is unused.
    std::array<int, 5> share{};
    const int r = engine::Random::random(1, 10);
    if (is5050Active && isAnswerNumber(trueAnswer) && isAnswerNumber(otherAnswer5050)) {
        // Only the two remaining answers get votes, and the right one never gets fewer than half.
        // With B right, C left over and a = 70, the shares are 0, 70, 30, 0.
        const int a = engine::Random::random(50, 100);
        share[static_cast<size_t>(trueAnswer)] = a;
        share[static_cast<size_t>(otherAnswer5050)] = 100 - a;
        engine::Log::print("percent %d and %d", a, 100 - a);
    } else {
        drawAudienceShares(share, r, trueAnswer);
    }
    unlockAfterLifeline();
    if (audienceDialog) audienceDialog->show(share[1], share[2], share[3], share[4]);
}

void MainGame::helpCall() {
    if (isRoundDecided()) return;
    if (callDialog) callDialog->show(trueAnswer);
    isUsedCall = true;
    unlockAfterLifeline();
}

void MainGame::unlockAfterLifeline() {
    // A round that ended meanwhile (clock out, walk-away) keeps its answers shut.
    if (state == kQuestionRunning) isAnswerLocked = false;
}

// Brings the round to life. The clock label and the ladder are created before the timer is
// scheduled, because the tick handlers use them unchecked. The state is still kWaiting here, so
// ticks do nothing until toShowQuesState is called.
void MainGame::startGame() {
    clockFrame = engine::Sprite::create("res/timeframe.png");
    if (!clockFrame) clockFrame = engine::Sprite::create();
    clockFrame->setPosition(origin().x + 360, origin().y + 540);
    if (engine::Sprite* clock = engine::Sprite::create("res/clock.png")) {
        clock->setPosition(60, 25);
        clockFrame->addChild(clock);
    }
    timerLabel = engine::Label::createWithSystemFont("30", "", 30);
    timerLabel->setPosition(120, 25);
    clockFrame->addChild(timerLabel);
    addChild(clockFrame);
    timeLeft = kClockTicks;
    timeline = TimelineQuestionLayer::create();
    timeline->setPosition(origin().x - 261, origin().y + 700);
    timeline->setMainGame(this);
    addChild(timeline);
    timeline->show();
    btnStop->addTouchEventListener([this](engine::Ref*, TouchType type) { onStopTouch(type); });
    RoundSounds::play(RoundSounds::kCountDown);
    DataGameManager::getInstance()->isPlaying = true;
    schedule([this](float dt) { onTick(dt); }, kTickInterval, kTickKey);
}

// Overridable step called from init. A round whose questions are already in their slots, like
// GameNoti, replaces it with an empty body so that they are not drawn over.
void MainGame::onLoadResources() {
    DataGameManager* data = DataGameManager::getInstance();
    data->loadedQuestionCount = 0;
    data->loadGroupQuestion();
}

// The press records the choice and the release judges it, so a press that never ends on the button
// has no effect beyond chosenAnswer.
void MainGame::onAnswerTouch(int answer, TouchType type) {
    if (isAnswerLocked) return;
    if (type == TouchType::BEGAN) chosenAnswer = answer;
    if (type == TouchType::ENDED) onClickAnswer();
}

void MainGame::onClickAnswer() {
    if (Button* chosen = answerButton(chosenAnswer))
        chosen->loadTextureNormal("res/choice_answer_button.png");
    DataGameManager* data = DataGameManager::getInstance();
    // The random draw stands last, so it is made only for a wrong answer, with the second chance
    // still unused and a rewarded ad ready. While the offer is open the state stays
    // kQuestionRunning, and tickQuestion watches rewardState for the outcome.
    const bool offer = chosenAnswer != trueAnswer && data->rewardState == RewardState::kIdle &&
                       plugins::Plugins::adMob().isAvailable(AdPlacements::kRewarded) &&
                       engine::Random::random(1, 10) <= kSecondChanceInTen;
    if (offer) {
        data->rewardState = RewardState::kOffered;
        // Shown without blocking touches: only its own buttons act.
        answerAgainDialog->setVisible(true);
    } else {
        state = kReveal;
    }
    isAnswerLocked = true;
}

// Leaves the waiting state after the ladder; the question itself is filled in by the next tick.
void MainGame::toShowQuesState() { state = kQuestionDue; }

// n counts ticks, so 20 adds ten seconds to the clock shown.
void MainGame::addTime(int n) { timeLeft += n; }

bool MainGame::takeShareBonus() {
    addTime(kShareBonusTicks);
    return false;
}

// applyAnswer calls this after raising questionNumber, so the test sees the number of the question
// about to be played.
void MainGame::loadQuestion() {
    // The next group of five is drawn one question before it is needed.
    if (questionNumber == 4 || questionNumber == 9 || questionNumber == 14) {
        DataGameManager::getInstance()->loadGroupQuestion();
    }
}

// Runs one handler per tick. A state set by a handler is acted on at the next tick, half a second
// later, and kWaiting falls to the default and does nothing.
void MainGame::onTick(float) {
    switch (state) {
        case kQuestionRunning:
            tickQuestion();
            break;
        case kRoundOver:
            tickRoundOver();
            break;
        case kReveal:
            tickReveal();
            break;
        case kQuestionDue:
            tickQuestionDue();
            break;
        case kLadderDue:
            tickLadderDue();
            break;
        default:
            break;
    }
}

void MainGame::tickQuestion() {
    DataGameManager* data = DataGameManager::getInstance();
    switch (data->rewardState) {
        case RewardState::kIdle:
        case RewardState::kUsed:
            // One tick for this call plus two for each whole second spent in the background. With
            // timeLeft 40 and 5 seconds away, 40 - 1 - 10 leaves 29.
            timeLeft = timeLeft - 1 - 2 * static_cast<int32_t>(data->deltaTime);
            break;
        case RewardState::kEarned:
            // The reward restarts the same question: the clock is set to the second-chance time,
            // the chosen button gets its normal picture back and answers open again. Moving to
            // kUsed keeps this from repeating on the next tick.
            timeLeft = kSecondChanceTicks;
            data->rewardState = RewardState::kUsed;
            if (Button* chosen = answerButton(chosenAnswer))
                chosen->loadTextureNormal("res/answer_button.png");
            isAnswerLocked = false;
            break;
        case RewardState::kDismissed:
            // An offer still on screen (the ad failed before "Ok") is over too.
            answerAgainDialog->setVisible(false);
            state = kReveal;
            break;
        default:
            break;  // the offer is open: the clock stands still
    }
    // Cleared in every reward state, so time spent away while an offer or its ad was open is
    // dropped and not charged once the clock resumes.
    data->deltaTime = 0;
    // Tested below zero, so a clock at 0 is still shown for one tick before the round ends.
    // endRound sets no prize, and moneyWon stays as it was.
    if (timeLeft < 0) {
        endRound();
        timeLeft = 0;
        return;
    }
    timerLabel->setString(std::to_string(timeLeft / 2));
}

void MainGame::tickRoundOver() {
    // Changed first so that the next tick does not start a second payout.
    state = kWaiting;
    // Over but not yet paid: a notification opened now must not replace it.
    DataGameManager::getInstance()->isResultPending = true;
    // A player who walked away sees the result at once; any other ending waits kResultDelay. The
    // pending flag is raised before this because finishRound clears it.
    if (isStopped) {
        finishRound();
    } else {
        runAction(engine::Sequence::create(engine::DelayTime::create(kResultDelay),
                                           engine::CallFunc::create([this] { finishRound(); })));
    }
    DataGameManager::getInstance()->isPlaying = false;
}

// Only the first caller gets true, and callers set the prize only then, so a timeout, a wrong
// answer and a walk-away cannot overwrite each other. Hiding the dialogs takes away buttons that
// belong to the finished round.
bool MainGame::endRound() {
    if (isRoundEnded) return false;
    isRoundEnded = true;
    isAnswerLocked = true;
    for (Dialog* dialog : {stopDialog, answerAgainDialog, askFriendsDialog}) {
        if (dialog) dialog->hide();
    }
    state = kRoundOver;
    return true;
}

void MainGame::finishRound() {
    if (isResultShown) return;
    isResultShown = true;
    showDialogFinGame();
    DataGameManager::getInstance()->isResultPending = false;
}

// Asked both when the stop button is touched and again on "Yes", since the clock runs on behind
// the dialog. An open offer blocks it, because the player has already answered wrongly and could
// otherwise leave with the full prize.
bool MainGame::canStop() const {
    return state == kQuestionRunning && !isRoundEnded &&
           DataGameManager::getInstance()->rewardState != RewardState::kOffered;
}

// Flips the right answer between bright and not bright on each tick. An even kRevealTicks leaves
// the button as it started; an odd one would carry the flipped look into the next question.
void MainGame::tickReveal() {
    Button* right = answerButton(trueAnswer);
    if (right) right->setBright(!right->isBright());
    if (blinkCount == 0)
        RoundSounds::play(chosenAnswer == trueAnswer ? RoundSounds::kCorrect : RoundSounds::kWrong);
    ++blinkCount;
    if (blinkCount < kRevealTicks) return;
    blinkCount = 0;
    applyAnswer();
}

void MainGame::applyAnswer() {
    if (chosenAnswer != trueAnswer) {
        // A wrong answer drops to the safe prize for the question reached, unlike walking away,
        // which keeps the full prize of the last question answered.
        if (endRound()) moneyWon = PrizeLadder::safePrize(questionNumber);
        return;
    }
    if (questionNumber >= kQuestions) {
        if (!endRound()) return;
        // Moves the number past the last question: with kQuestions at 15 it becomes 16, which
        // resultText takes as a complete win.
        questionNumber = kQuestions + 1;
        moneyWon = PrizeLadder::prize(kQuestions);
        return;
    }
    ++questionNumber;
    state = kLadderDue;
    if (Button* chosen = answerButton(chosenAnswer)) chosen->loadTextureNormal("res/answer_button.png");
    loadQuestion();
}

void MainGame::tickQuestionDue() {
    Question* q = DataGameManager::getInstance()->getQuestion(questionNumber);
    // Checked before anything on the board changes, so an unplayable slot never shows up as a
    // question.
    if (walkAwayAtUnfilledSlot(*q)) return;
    isAnswerLocked = false;
    is5050Active = false;
    btnQuestion->setTitleText(q->getQuestion());
    btnAnsA->setTitleText(q->getAnsA());
    btnAnsB->setTitleText(q->getAnsB());
    btnAnsC->setTitleText(q->getAnsC());
    btnAnsD->setTitleText(q->getAnsD());
    // Set before the running state, since answers and lifelines compare against it as soon as the
    // question is live.
    trueAnswer = q->getTrueAns();
    state = kQuestionRunning;
    timeline->hide();
}

// Returns true for any unplayable slot, even if the round had already ended, so the caller must
// stop there. An empty slot 6 pays the prize of question 5; an empty slot 1 asks the ladder for
// prize 0.
bool MainGame::walkAwayAtUnfilledSlot(const Question& question) {
    if (question.isLoaded() && isAnswerNumber(question.getTrueAns())) return false;
    if (endRound()) {
        engine::Log::print("question %d has no playable question; the round ends as a walk-away",
                           questionNumber);
        // The ladder would cover the result and swallow its taps.
        timeline->hide();
        isStopped = true;
        moneyWon = PrizeLadder::prize(questionNumber - 1);
    }
    return true;
}

void MainGame::tickLadderDue() {
    engine::Log::print("state timeline");
    timeline->show();
    // The clock is refilled for the next question here, but its label only changes on the first
    // running tick.
    timeLeft = kClockTicks;
    state = kWaiting;
}

void MainGame::onStopTouch(TouchType type) {
    if (type != TouchType::ENDED || !canStop()) return;
    btnStop->setBright(false);
    flyIcon("res/help_5.png", 640, 2.0f, 1.6f, 2.0f);
    stopDialog->setContentText(
        MoneyText::fill("You've got %s $. Are you sure that you want stop game from here?",
                        PrizeLadder::prize(questionNumber - 1)));
    stopDialog->show();
}

void MainGame::confirmStop() {
    stopDialog->hide();
    if (!canStop()) return;
    isStopped = true;
    endRound();
}

std::string MainGame::resultText() const {
    if (moneyWon == 0) return "Goodluck to you!";
    if (questionNumber > 15) return MoneyText::fill("Excellent! You've got %s $.", moneyWon);
    return MoneyText::fill("Congratulation! You've got %s $!", moneyWon);
}

// The order counts: a walk-away prize is worked out before the payout, and the text is built after
// moneyWon is final. The leaderboard receives the total that Payout::add returns, not this round's
// winnings alone.
void MainGame::showDialogFinGame() {
    if (isStopped) moneyWon = PrizeLadder::prize(questionNumber - 1);
    const int total = Payout::add(StoreKeys::kScore, moneyWon);
    if (moneyWon > 0) Payout::add(StoreKeys::kFinishedRounds, 1);
    plugins::Plugins::gameServices().submitScore(Leaderboard::kName, total);
    Payout::settle();
    resultDialog->setContentText(resultText());
    resultDialog->show();
    RoundSounds::play(RoundSounds::kClaps);
}

void MainGame::renderDialogThongbao() {
    resultDialog = makeStandardDialog(
        "OK",
        [this] {
            resultDialog->hide();
            goToMenu();
        },
        "Share", [this] { onShareResult(moneyWon); });
}

void MainGame::goToMenu() { SceneFade::replace(HelloWorld::createScene(true)); }

void MainGame::onShareResult(int) { TBShareListener::getInstance()->shareLink(MakerLinks::kAppLink); }

void MainGame::renderDialogAnswerAgain() {
    answerAgainDialog = makeStandardDialog(
        "Ok",
        [this] {
            answerAgainDialog->hide();
            // No rewarded ad for a round that is already over.
            if (isRoundDecided()) return;
            plugins::AdMobPlugin& adMob = plugins::Plugins::adMob();
            // Without an ad to show, the offer counts as closed without reward,
            // so the round does not wait with its clock stopped.
            if (!adMob.isAvailable(AdPlacements::kRewarded)) {
                DataGameManager::getInstance()->rewardState = RewardState::kDismissed;
                return;
            }
            // The offer stays open while the ad is up; tickQuestion resumes the round once
            // rewardState becomes earned or dismissed.
            adMob.show(AdPlacements::kRewarded);
        },
        "No",
        [this] {
            answerAgainDialog->hide();
            // An offer is made only after a wrong answer, so this reveal leads to the end of the
            // round.
            if (!isRoundDecided()) state = kReveal;
        });
    answerAgainDialog->setContentText("Your Answer is incorrect. You've received a chance to reanswer.");
}

void MainGame::renderDialogConsulant() {
    askFriendsDialog = makeAskFriendsDialog(
        "You have 90s to ask your facebook friends. Do you use this help?", [this] { shareScreenPicture(); });
}

// The callbacks hide askFriendsDialog, not the local dialog, so the caller has to store the
// returned pointer in that member. It is hidden before sharing to keep it out of the screen
// picture.
Dialog* MainGame::makeAskFriendsDialog(const char* text, const std::function<void()>& share) {
    Dialog* dialog = makeStandardDialog(
        "Yes",
        [this, share] {
            askFriendsDialog->hide();
            share();
        },
        "No", [this] { askFriendsDialog->hide(); });
    dialog->setContentText(text);
    return dialog;
}

void MainGame::shareScreenPicture() {
    saveScreenPicture("Image_Save.png", [](const std::string& path) {
        engine::Log::print("Shareface save photo");
        TBShareListener::getInstance()->shareImage(path, "My Photo", "My Photo");
    });
}

void MainGame::saveScreenPicture(const std::string& file,
                                 const std::function<void(const std::string&)>& saved) {
    const engine::Size size = visible();
    const int width = static_cast<int>(size.width);
    // Leaves out the top 200 units of the screen. At a height of 1280 the picture is 1080 tall and
    // centred at 540, so it covers 0 to 1080.
    const int height = static_cast<int>(size.height - 200);
    engine::RenderTexture* picture = engine::RenderTexture::create(width, height);
    if (!picture || !getParent()) return;
    picture->setPosition(size.width / 2, size.height / 2 - 100);
    picture->begin();
    // Draws the parent, not just this layer, so whatever else hangs under that node is in the
    // picture too.
    picture->visit(getParent());
    picture->end();
    // The callback keeps its own copy of saved, so it stays valid if it is called after this
    // method has returned.
    const bool saving = picture->saveToFile(
        file, true, [saved](engine::RenderTexture*, const std::string& path) { saved(path); });
    if (!saving) engine::Log::print("the question picture cannot be saved; nothing is shared");
}
