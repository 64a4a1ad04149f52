/*
 * Starts a round scene and plays it by touch, stepping frames and watching the round's own state
 * instead of waiting in real time. Set-up gets its scene from a virtual method, so a derived
 * fixture can swap the round while the helpers keep working through the same pointer.
 */
#include "tests/support/RoundFixture.h"

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/platform/UserDefault.h"
#include "game/round/MainGame.h"
#include "game/ui/Dialog.h"

namespace testsupport {

void RoundFixture::SetUp() {
    GameTest::SetUp();
    engine::Director::getInstance()->runWithScene(roundScene());
    round = runningLayer<MainGame>();
    ASSERT_NE(round, nullptr);
}

engine::Scene* RoundFixture::roundScene() { return MainGame::createScene(); }

bool RoundFixture::runUntil(int wanted, double seconds) {
    // Ten seconds make 600 frames; a round already in the wanted state runs none.
    for (int i = 0; i < static_cast<int>(seconds * 60); ++i) {
        if (round->state == wanted) return true;
        frames(1);
    }
    return round->state == wanted;
}

void RoundFixture::startQuestion() { ASSERT_TRUE(runUntil(MainGame::kQuestionRunning)); }

void RoundFixture::reachQuestion(int number) {
    ASSERT_TRUE(runUntil(MainGame::kQuestionRunning));
    for (int asked = 0; round->questionNumber < number; ++asked) {
        ASSERT_LT(asked, 15) << "question " << number << " never came";
        answer(round->trueAnswer);
        ASSERT_TRUE(runUntil(MainGame::kQuestionRunning)) << "question " << round->questionNumber;
    }
}

void RoundFixture::finish() {
    for (int i = 0; i < 60 * 40 && !round->resultDialog->isShown(); ++i) frames(1);
    ASSERT_TRUE(round->resultDialog->isShown());
}

int RoundFixture::storedScore() { return engine::UserDefault::getInstance()->getIntegerForKey("score", 0); }

// Answers lie 100 apart going down: answer 1 at y 460, answer 4 at y 160.
float RoundFixture::answerY(int n) { return 560.0f - 100.0f * static_cast<float>(n); }

void RoundFixture::answer(int n) { tap(360, answerY(n)); }

// Gives the next answer, wrapping round: 1 gives 2, and 4 gives 1.
int RoundFixture::wrongAnswer() const { return round->trueAnswer % 4 + 1; }

void RoundFixture::tapLifeline(float x) { tap(x, kLifelineY); }

}  // namespace testsupport
