/*
 * Prepares opponent searches and versus matches from known data, then drives them through touches
 * or by writing the match's fields directly. Both paths reset the shared data manager and store
 * the money before building a scene. A match goes through the round fixture's set-up, which calls
 * the overridden scene method, so the same object is reachable as a plain round and as a versus
 * match.
 */
#include "tests/support/VersusFixture.h"

#include <climits>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/data/DataGameManager.h"
#include "game/data/StoreKeys.h"
#include "game/ui/Dialog.h"
#include "game/versus/FindCompetitor.h"
#include "game/versus/GameOnline.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"

namespace testsupport {

namespace {
// The picker's board is centred on the screen; its pictures sit on it.
constexpr float kPickerLeft = 360 - 682 / 2.0f;
// With the left edge at 19 and the bottom at 400, picture 1 is touched at (176, 698).
constexpr float kPickerBottom = 640 - 480 / 2.0f;
const engine::Vec2 kPickerPlaces[6] = {{157, 298}, {341, 298}, {525, 298},
                                       {157, 130}, {341, 130}, {525, 130}};

// A data manager as a fresh start of the app has it, so no earlier test's
// flags or question slots carry over; no sound played yet, and no
// interstitial loaded, so none covers the screen.
void freshData() {
    // The old instance must go before the flag is set, or the setting would be lost with it.
    DataGameManager::destroyInstance();
    DataGameManager::getInstance()->isEffectOn = 1;
    engine::AudioEngine::reset();
    plugins::Plugins::desktop().adMob().setAvailability("rewarded,banner");
}
}  // namespace

void SearchFixture::SetUp() { GameTest::SetUp(); }

void SearchFixture::openSearch(int money, int avatar) {
    freshData();
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(StoreKeys::kScore, money);
    store->setIntegerForKey(StoreKeys::kAvatar, avatar);
    engine::Director* director = engine::Director::getInstance();
    // The first search in a test starts the director; a later one replaces the running scene, and
    // the search pointer is then set to the new layer.
    if (director->getRunningScene()) {
        director->replaceScene(FindCompetitor::createScene());
    } else {
        director->runWithScene(FindCompetitor::createScene());
    }
    frames(1);
    search = runningLayer<FindCompetitor>();
    ASSERT_NE(search, nullptr);
}

void SearchFixture::tapAvatar(int n) {
    const engine::Vec2& place = kPickerPlaces[n - 1];
    tap(kPickerLeft + place.x, kPickerBottom + place.y);
}

void SearchFixture::tapStake(int index) {
    // An index other than 0 or 1 taps the third button.
    tapNode(index == 0 ? search->btnStake10 : index == 1 ? search->btnStake30 : search->btnStake80);
}

void SearchFixture::tapSearch() { tapNode(search->getSearchButton()); }

bool SearchFixture::showsMessage(const std::string& text) const {
    // A hidden dialog does not count, even if it still holds the text.
    return search->dialog->isVisible() && search->dialog->getContentLabel()->getString() == text;
}

engine::Scene* VersusFixture::roundScene() {
    // This replaces the data manager, so it has to run before the match's values are set on it.
    freshData();
    DataGameManager* data = DataGameManager::getInstance();
    data->versusStakeIndex = 0;
    // The flag is read during SetUp, so a test that wants another value must set it before then,
    // for example in its fixture's constructor.
    data->isReview = review;
    data->playerAvatarImage = "res/audience3.png";
    data->opponentAvatarImage = "res/audience5.png";
    engine::UserDefault::getInstance()->setIntegerForKey(StoreKeys::kScore, kMoney);
    return GameOnline::createScene();
}

void VersusFixture::SetUp() {
    RoundFixture::SetUp();
    versus = dynamic_cast<GameOnline*>(round);
    ASSERT_NE(versus, nullptr);
}

void VersusFixture::freezeBot() {
    // Both fields are needed: the state makes the bot wait, and INT_MAX puts its answer time out
    // of a test's reach.
    versus->bot->state = Bot::kWait;
    versus->bot->timeAns = INT_MAX;
}

void VersusFixture::botAnswersNext(bool right) {
    versus->isTrueBot = right;
    versus->bot->state = Bot::kAnswer;
}

void VersusFixture::runOutClock() { versus->timeLeft = 0; }

void VersusFixture::finishMatch() {
    // Gives up after 300 frames, five seconds of game time.
    for (int i = 0; i < 60 * 5 && !versus->resultDialog->isShown(); ++i) frames(1);
    ASSERT_TRUE(versus->resultDialog->isShown());
}

std::string VersusFixture::lastSubmission() {
    const auto& lines = plugins::Plugins::desktop().gameServices().calls().lines();
    // Walking from the newest call back makes the first match the latest submission.
    for (auto it = lines.rbegin(); it != lines.rend(); ++it) {
        if (it->rfind("submitScore", 0) == 0) return *it;
    }
    return "";
}

std::string VersusFixture::visibleMark(bool player, GameOnline* match) {
    const engine::Sprite* marks[2][4] = {
        {match->blueMarkA, match->redMarkA1, match->redMarkA2, match->redMarkA3},
        {match->blueMarkB, match->redMarkB1, match->redMarkB2, match->redMarkB3}};
    // Several visible marks are joined by commas, so a comparison with one image name fails; none
    // gives an empty string.
    std::string shown;
    for (const engine::Sprite* mark : marks[player ? 0 : 1]) {
        if (mark->isVisible()) shown += (shown.empty() ? "" : ",") + mark->describeImage();
    }
    return shown;
}

}  // namespace testsupport
