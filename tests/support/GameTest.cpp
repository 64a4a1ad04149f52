/*
 * Sets up a game test's files and random draws: it writes the banks, puts their folder first in
 * the search paths, and offers the launch and seed searches that tests call afterwards.
 */
#include "tests/support/GameTest.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Random.h"
#include "game/app/AppEntry.h"
#include "game/app/GameApplication.h"
#include "tests/support/FixtureBanks.h"

namespace testsupport {

void GameTest::SetUp() {
    // The base set-up comes first because the banks folder is built from dataDir().
    EngineTest::SetUp();
    banks_ = dataDir() + "fixture-banks";
    writeLevelBank(8);
    FixtureBanks::writeSubjectBank(banks_, 20);
    engine::FileUtils::getInstance()->setSearchPaths({banks_, assetsDir(), fixture("")});
}

void GameTest::writeLevelBank(int rows) { FixtureBanks::writeLevelBank(banks_, std::vector<int>(15, rows)); }

GameApplication* GameTest::launch() {
    GameApplication* app = AppEntry::start();
    app->applicationDidFinishLaunching();
    frames(1);
    return app;
}

void GameTest::settle() { advance(0.6); }

uint32_t GameTest::seedWhere(const std::function<bool()>& match, uint32_t from) {
    for (uint32_t seed = from; seed < from + 100000; ++seed) {
        engine::Random::seed(seed);
        if (!match()) continue;
        // Trying the match used up draws, so seeding again rewinds the engine and the test sees
        // those same draws.
        engine::Random::seed(seed);
        return seed;
    }
    ADD_FAILURE() << "no seed gives the wanted draws";
    return from;
}

void GameTest::seedForDraw(int min, int max, const std::function<bool(int)>& wanted) {
    seedWhere([&] { return wanted(engine::Random::random(min, max)); });
}

}  // namespace testsupport
