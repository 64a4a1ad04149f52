#pragma once

#include <cstdint>
#include <functional>

#include "tests/support/GameTest.h"

class MainGame;
namespace engine {
class Scene;
}

namespace testsupport {

// A game test with a classic round running from the start, and the touches
// and waits that drive it.
class RoundFixture : public GameTest {
public:
    // The lifeline row, at y 820.
    static constexpr float kLifelineY = 820;
    static constexpr float k5050X = 80;
    static constexpr float kCallX = 220;
    static constexpr float kAudienceX = 360;
    static constexpr float kAskFriendsX = 500;
    static constexpr float kStopX = 640;

protected:
    void SetUp() override;
    // The scene the test starts with: a classic round unless a fixture says otherwise.
    virtual engine::Scene* roundScene();

    // Runs frames until the round is in `wanted` (at most `seconds`).
    bool runUntil(int wanted, double seconds = 10);
    // Waits for the first question.
    void startQuestion();
    // Answers questions right until question `number` is on screen; fails
    // rather than spins when a question does not come.
    void reachQuestion(int number);
    // Waits (at most 40 s of game time) for the result dialog.
    void finish();
    static int storedScore();
    // Taps answer n (1..4).
    void answer(int n);
    static float answerY(int n);
    int wrongAnswer() const;
    void tapLifeline(float x);

    MainGame* round = nullptr;
};

}  // namespace testsupport
