#pragma once

#include <cstdint>
#include <string>

#include "game/round/LifelineDialog.h"

namespace engine {
class Label;
}

class MainGame;

// Phone a friend: three friends to touch; each touch is a new call, and the
// friend names the right answer nine times out of ten.
class DialogCall : public LifelineDialog {
public:
    static DialogCall* create();
    bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "DialogCall"; }

    void setMainGame(MainGame* game) { mainGame = game; }
    // Shows the dialog for a question whose right answer is `trueAnswer`.
    void show(int trueAnswer);
    // One friend's answer, shown in the answer line.
    void showAns();
    // "Answer is ... A" for 1 up to "... D" for 4; empty for any other number.
    static std::string answerText(int answer);

    MainGame* mainGame = nullptr;
    engine::Label* answerLabel = nullptr;
    int32_t trueAnswer = 1;

private:
    void addFriend(const char* image, float x, float y);
    [[nodiscard]] int drawNamedAnswer() const;
};
