#include "tests/support/GameTest.h"

#include "engine/platform/FileUtils.h"
#include "game/app/AppEntry.h"
#include "game/app/GameApplication.h"
#include "game/promo/Promoly.h"
#include "plugins/Plugins.h"
#include "tests/support/FixtureBanks.h"

namespace testsupport {

void GameTest::SetUp() {
    EngineTest::SetUp();
    banks_ = dataDir() + "fixture-banks";
    writeLevelBank(8);
    FixtureBanks::writeSubjectBank(banks_, 20);
    engine::FileUtils::getInstance()->setSearchPaths({banks_, assetsDir(), fixture("")});
    plugins::Plugins::reset();
    Promoly::destroyInstance();
}

void GameTest::TearDown() {
    plugins::Plugins::reset();
    EngineTest::TearDown();
}

void GameTest::writeLevelBank(int rows) { FixtureBanks::writeLevelBank(banks_, std::vector<int>(15, rows)); }

GameApplication* GameTest::launch() {
    GameApplication* app = AppEntry::start();
    app->applicationDidFinishLaunching();
    frames(1);
    return app;
}

void GameTest::settle() { advance(0.6); }

}  // namespace testsupport
