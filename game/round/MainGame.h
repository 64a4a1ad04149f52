#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/ui/Button.h"
#include "game/social/TimeBonusTarget.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

class Dialog;
class Question;
class DialogAudence;
class DialogCall;
class TimelineQuestionLayer;

// The layer and engine of a classic round: fifteen questions of rising value,
// each against a 30-second clock, a prize ladder, four lifelines and a stop
// button. Every other round derives from it and replaces some of its hooks.
// The round runs on a half-second tick whose behaviour depends on `state`.
class MainGame : public engine::Layer, public TimeBonusTarget {
public:
    // Round states.
    static constexpr int kQuestionRunning = 1;
    static constexpr int kRoundOver = 2;
    static constexpr int kReveal = 4;
    static constexpr int kQuestionDue = 5;
    static constexpr int kLadderDue = 6;
    static constexpr int kWaiting = 7;
    // Half-second ticks of a question's clock.
    static constexpr int kClockTicks = 60;
    static constexpr int kSecondChanceTicks = 70;
    // Questions of a round; answering the last right leaves the number one past it.
    static constexpr int kQuestions = 15;
    // Ticks the right answer blinks before the answer counts (2 seconds).
    static constexpr int kRevealTicks = 4;
    // Seconds between the end of a round and its result, unless stopped.
    static constexpr float kResultDelay = 2.0f;
    // A wrong answer is offered a second chance this many times in ten.
    static constexpr int kSecondChanceInTen = 7;
    // Ticks a successful share adds to the clock.
    static constexpr int kShareBonusTicks = 180;

    static engine::Scene* createScene();
    static MainGame* create();
    bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "MainGame"; }

    virtual void startGame();
    virtual void onLoadResources();
    virtual void onClickAnswer();
    virtual void toShowQuesState();
    virtual void showDialogFinGame();
    virtual void renderDialogThongbao();
    virtual void renderDialogAnswerAgain();
    virtual void renderDialogConsulant();
    // Adds n half-second ticks to the clock.
    virtual void addTime(int n);
    // 180 ticks (90 seconds); the picture is not kept.
    bool takeShareBonus() override;
    virtual void onShareResult(int amount);
    virtual void loadQuestion();

    void help5050();
    void helpAudience();
    void helpCall();

    // The round's timer tick.
    virtual void onTick(float dt);

    Dialog* resultDialog = nullptr;
    Dialog* stopDialog = nullptr;
    Dialog* answerAgainDialog = nullptr;
    DialogAudence* audienceDialog = nullptr;
    DialogCall* callDialog = nullptr;
    Dialog* askFriendsDialog = nullptr;
    TimelineQuestionLayer* timeline = nullptr;
    int32_t state = 0;
    int32_t questionNumber = 1;
    int32_t trueAnswer = 1;
    int32_t chosenAnswer = 0;
    int32_t blinkCount = 0;
    int32_t timeLeft = 0;
    int32_t moneyWon = 0;
    bool is5050Active = false;
    bool isUsedCall = false;
    bool isUsedAudience = false;
    bool isUsedAskFriends = false;
    bool isUsed5050 = false;
    bool isAnswerLocked = false;
    bool isStopped = false;
    int32_t otherAnswer5050 = 0;
    engine::Label* timerLabel = nullptr;
    engine::Sprite* badge = nullptr;
    engine::Sprite* clockFrame = nullptr;
    engine::Button* btnAnsD = nullptr;
    engine::Button* btnAnsA = nullptr;
    engine::Button* btnAnsB = nullptr;
    engine::Button* btnAnsC = nullptr;
    engine::Button* btnQuestion = nullptr;
    std::array<engine::Button*, 4> answerButtons{};
    engine::Button* btnStop = nullptr;
    engine::Button* btnAskFriends = nullptr;
    engine::Button* btnAudience = nullptr;
    engine::Button* btnCall = nullptr;
    engine::Button* btn5050 = nullptr;

protected:
    // Decides the round's end: the first call locks the answers, hides the
    // dialogs whose buttons act on the round (stop, second chance, ask
    // friends) and puts the round into kRoundOver. Every later call changes
    // nothing and returns false, so whatever arrives after the decision (a
    // late tap, a confirmed stop, the clock) cannot end the round again.
    bool endRound();
    // True once endRound has decided the round.
    [[nodiscard]] bool isRoundDecided() const { return isRoundEnded; }
    // Runs showDialogFinGame, which pays and shows the result, at most once a
    // round; later calls do nothing.
    void finishRound();
    // The stop button and its "Yes" act only while a question runs, the round
    // is undecided and no second-chance offer is open.
    [[nodiscard]] bool canStop() const;

    // A new scene holding a round of class T as its tag-0 layer, started.
    template <typename T>
    static engine::Scene* roundScene() {
        engine::Scene* scene = engine::Scene::create();
        T* layer = T::create();
        if (!layer) return scene;
        layer->setTag(0);
        layer->startGame();
        scene->addChild(layer);
        return scene;
    }

    // The ask-friends confirmation: `text`, "Yes" hides it and runs `share`,
    // "No" hides it.
    Dialog* makeAskFriendsDialog(const char* text, const std::function<void()>& share);
    // A dialog built the standard way: the theme's board, two buttons at scale
    // 1.2, y 80 and size 30, hidden, on the layer at z-order 1.
    Dialog* makeStandardDialog(const char* first, const std::function<void()>& onFirst, const char* second,
                               const std::function<void()>& onSecond);
    // The answer button of answer number n (1..4), or nullptr.
    [[nodiscard]] engine::Button* answerButton(int n) const;
    // A themed lifeline icon that grows, flies to the middle and fades. When the
    // flight is over and `delay` more seconds have passed, `then` runs and the
    // spent icon leaves the layer.
    engine::Sprite* flyIcon(const char* image, float x, float scaleTime, float fadeTime, float moveTime,
                            float delay = 0, const std::function<void()>& then = nullptr);
    // Draws the running scene without its top 200 units and saves it in the
    // data folder as `file` (PNG with alpha); `saved` then gets the full path.
    void saveScreenPicture(const std::string& file, const std::function<void(const std::string&)>& saved);
    // A question that cannot be played (a slot no loader ever filled, or a
    // right answer that is not 1..4) is not asked: the round ends there as a
    // walk-away, paying the prize of the last question answered right. True
    // when the question is not to be shown.
    bool walkAwayAtUnfilledSlot(const Question& question);

private:
    void buildBoard();
    void buildAnswers();
    void buildLifelines();
    void buildLifelineDialogs();
    void armLifelines();
    void on5050Touch(engine::Button::TouchEventType type);
    void onAudienceTouch(engine::Button::TouchEventType type);
    void onCallTouch(engine::Button::TouchEventType type);
    void onAskFriendsTouch(engine::Button::TouchEventType type);
    // The end of a lifeline's wait: answers are taken again while the question runs.
    void unlockAfterLifeline();
    void onAnswerTouch(int answer, engine::Button::TouchEventType type);
    void onStopTouch(engine::Button::TouchEventType type);
    void tickQuestion();
    void tickRoundOver();
    void tickReveal();
    void tickQuestionDue();
    void tickLadderDue();
    void applyAnswer();
    void goToMenu();
    // Saves the screen without its top 200 units and shares it.
    void shareScreenPicture();
    [[nodiscard]] std::string resultText() const;
    void confirmStop();

    bool isRoundEnded = false;
    bool isResultShown = false;
};
