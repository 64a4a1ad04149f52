#pragma once

#include <memory>

#include "game/round/MainGame.h"
#include "game/versus/Bot.h"

// The versus round: the classic round's board, answers and lifelines against
// the simulated opponent. One 90-second clock for the whole match, three lives
// a side, a point per right answer; a wrong answer costs a life and moves on.
// At the end the stake is won, lost (the money never below 0) or kept.
class GameOnline : public MainGame {
public:
    // Half-second ticks of the match clock.
    static constexpr int kMatchTicks = 180;
    static constexpr int kLives = 3;
    // The outcomes in `result`.
    static constexpr int kLost = -1;
    static constexpr int kDraw = 0;
    static constexpr int kWon = 1;

    // A scene holding a new versus layer (tag 0) whose start has been run.
    static engine::Scene* createScene();
    static GameOnline* create();
    bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "GameOnline"; }

    void startGame() override;
    void onClickAnswer() override;
    void toShowQuesState() override;
    void showDialogFinGame() override;
    // 60 ticks (30 seconds), and the picture is kept.
    bool takeShareBonus() override;
    void renderDialogThongbao() override;
    void renderDialogConsulant() override;

    // Fades the panels in and puts the player's avatar on its panel.
    void showBoard();
    // The opponent's turn, once a second.
    void updateBot(float dt);
    // The match's own tick, every half second.
    void updateGame(float dt);
    void showLifeA();
    void showLifeB();
    void onTextFlyFinish();

    engine::Sprite* avatarA = nullptr;
    engine::Sprite* avatarB = nullptr;
    engine::Sprite* boardA = nullptr;
    engine::Sprite* boardB = nullptr;
    engine::Sprite* timeFrame = nullptr;
    engine::Label* scoreLabelA = nullptr;
    engine::Label* scoreFlyLabel = nullptr;
    engine::Label* scoreLabelB = nullptr;
    engine::Sprite* redMarkA1 = nullptr;
    engine::Sprite* redMarkA2 = nullptr;
    engine::Sprite* redMarkA3 = nullptr;
    engine::Sprite* blueMarkA = nullptr;
    engine::Sprite* redMarkB1 = nullptr;
    engine::Sprite* redMarkB2 = nullptr;
    engine::Sprite* redMarkB3 = nullptr;
    engine::Sprite* blueMarkB = nullptr;
    int scoreA = 0;
    int scoreB = 0;
    int lifeA = kLives;
    int lifeB = kLives;
    std::unique_ptr<Bot> bot;
    bool isTrueBot = false;
    int result = kDraw;

private:
    void buildPanels();
    void buildLifeMarks();
    void onStopTouch(engine::Button::TouchEventType type);
    void tickReveal();
    void tickQuestionDue();
    void applyAnswer();
    // Draws the coming groups of questions: at 4, 9 and 14, and a fresh one for
    // every question from 15 on.
    void loadMoreQuestions();
    void endMatchTick();
    void shareQuestionPicture();
    [[nodiscard]] int stakeAmount() const;
};
