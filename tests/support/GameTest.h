#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/EngineTest.h"

class GameApplication;
class MainGame;

namespace testsupport {

// The fixture of game tests: the engine fixture plus small question banks of
// the test's own (searched before the shipped assets), the plugin stand-ins
// reset, and helpers that launch the game and drive a round.
class GameTest : public EngineTest {
protected:
    void SetUp() override;

    // Rewrites the fixture level bank (15 levels) with `rows` rows each.
    void writeLevelBank(int rows);
    const std::string& banksDir() const { return banks_; }

    // Creates the application and runs its launch sequence.
    GameApplication* launch();
    // Runs frames until the scene change has finished.
    void settle();
    // Seeds the shared random engine, with the first seed from `from` on for
    // which the draws `match` makes come out as it wants (it returns true);
    // the engine is left at that seed, which is returned.
    static uint32_t seedWhere(const std::function<bool()>& match, uint32_t from = 1);
    // The same for one draw from min..max.
    static void seedForDraw(int min, int max, const std::function<bool(int)>& wanted);
    // The running scene's tag-0 layer as T, or nullptr.
    template <typename T>
    T* runningLayer() const {
        return dynamic_cast<T*>(byTags({0}));
    }

private:
    std::string banks_;
};

}  // namespace testsupport
