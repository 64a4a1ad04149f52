// The opponent search: the avatar picker, the stakes and their messages, the
// search and the opponent's picture, and the ways out of the screen.
#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "game/app/HelloWorld.h"
#include "game/data/DataGameManager.h"
#include "game/round/MainGame.h"
#include "game/ui/Dialog.h"
#include "game/versus/DialogAvatar.h"
#include "game/versus/FindCompetitor.h"
#include "game/versus/GameOnline.h"
#include "tests/support/VersusFixture.h"

namespace {

constexpr const char* kTooLittle = "You don't have enough money for this match.";
constexpr const char* kNoStake = "You don't have enough money for this match. Make more money now!";

class VersusSearchTest : public testsupport::SearchFixture {
protected:
    std::vector<bool> highlights() const {
        return {search->btnStake10->isHighlighted(), search->btnStake30->isHighlighted(),
                search->btnStake80->isHighlighted()};
    }
    bool roundStarted() const { return logged("level bot is"); }
};

TEST_F(VersusSearchTest, TheCheapestStakeIsPreselectedWhenThePlayerCanAffordIt) {
    struct Case {
        int money;
        int stakeIndex;
    };
    for (const Case& c : {Case{10000, 0}, Case{9999, -1}, Case{0, -1}, Case{250000, 0}}) {
        SCOPED_TRACE(c.money);
        openSearch(c.money, 2);
        EXPECT_EQ(search->money, c.money);
        EXPECT_EQ(search->stakeIndex, c.stakeIndex);
        EXPECT_EQ(highlights(), (std::vector<bool>{c.stakeIndex == 0, false, false}));
    }
}

TEST_F(VersusSearchTest, WithTooLittleMoneyForAnyStakeTheSearchAsksToMakeMoney) {
    openSearch(9999, 2);
    tapSearch();
    EXPECT_TRUE(showsMessage(kNoStake));
    EXPECT_FALSE(search->isSearching);
    EXPECT_FALSE(search->getSearchButton()->isHighlighted());
    tapNode(search->dialog->getBtnOne());  // "Make Money"
    settle();
    EXPECT_NE(runningLayer<MainGame>(), nullptr);
    EXPECT_EQ(runningLayer<GameOnline>(), nullptr);
}

TEST_F(VersusSearchTest, AStakeBeyondTheMoneyShowsTheMessageAndKeepsTheChoice) {
    openSearch(50000, 2);
    tapStake(1);
    EXPECT_EQ(search->stakeIndex, 1);
    EXPECT_EQ(highlights(), (std::vector<bool>{false, true, false}));
    tapStake(2);
    EXPECT_TRUE(showsMessage(kTooLittle));
    EXPECT_EQ(search->stakeIndex, 1);
    EXPECT_EQ(highlights(), (std::vector<bool>{false, true, false}));
    // The message does not block the stakes; "Exit" closes it.
    tapStake(0);
    EXPECT_EQ(search->stakeIndex, 0);
    tapNode(search->dialog->getBtnTwo());
    EXPECT_FALSE(search->dialog->isVisible());
}

TEST_F(VersusSearchTest, ThePressedChoiceStaysHighlightedWhenAPressIsCancelled) {
    openSearch(50000, 2);
    down(360, 490);
    up(360, 900);  // released off the button
    EXPECT_EQ(highlights(), (std::vector<bool>{true, false, false}));
}

TEST_F(VersusSearchTest, TheOpponentNeverGetsThePlayersPicture) {
    struct Case {
        int player;
        int opponent;
    };
    for (const Case& c : {Case{6, 1}, Case{3, 4}}) {
        SCOPED_TRACE(c.player);
        openSearch(10000, c.player);
        // The search's length, then the opponent drawn equal to the player.
        seedWhere([&] {
            engine::Random::random(FindCompetitor::kMinSearchTicks, FindCompetitor::kMaxSearchTicks);
            return engine::Random::random(1, 6) == c.player;
        });
        tapSearch();
        for (int i = 0; i < 60 * 4 && search->countTime > 0; ++i) frames(1);
        ASSERT_EQ(search->countTime, 0);
        EXPECT_EQ(search->idAvatarCompetitor, c.opponent);
        EXPECT_EQ(DataGameManager::getInstance()->opponentAvatarImage,
                  "res/audience" + std::to_string(c.opponent) + ".png");
        EXPECT_EQ(search->btnCompetitor->describeImage(),
                  "res/audience" + std::to_string(c.opponent) + ".png");
        EXPECT_FALSE(search->searchIcon->isVisible());
    }
}

TEST_F(VersusSearchTest, TheRoundStartsTwoAndAHalfToFourAndAHalfSecondsAfterTheSearchTap) {
    struct Case {
        int ticks;
        double seconds;
    };
    for (const Case& c : {Case{10, 2.5}, Case{30, 4.5}}) {
        SCOPED_TRACE(c.ticks);
        openSearch(30000, 1);
        tapStake(1);
        seedForDraw(FindCompetitor::kMinSearchTicks, FindCompetitor::kMaxSearchTicks,
                    [&](int n) { return n == c.ticks; });
        engine::Log::startCapture();
        tapSearch();
        EXPECT_TRUE(search->isSearching);
        EXPECT_TRUE(search->getSearchButton()->isHighlighted());
        EXPECT_EQ(DataGameManager::getInstance()->versusStakeIndex, 1);
        // Taps on the stakes are ignored while searching.
        tapStake(0);
        EXPECT_EQ(search->stakeIndex, 1);
        advance(c.seconds - 0.05);
        EXPECT_FALSE(roundStarted());
        advance(0.1);
        EXPECT_TRUE(roundStarted());
        settle();
        EXPECT_NE(runningLayer<GameOnline>(), nullptr);
    }
}

TEST_F(VersusSearchTest, ThePickerShowsOnlyUntilAnAvatarIsChosen) {
    openSearch(10000, 0);
    EXPECT_TRUE(search->getAvatarPicker()->isVisible());
    EXPECT_FALSE(search->stakeLayer->isVisible());
    tapAvatar(4);
    EXPECT_FALSE(search->getAvatarPicker()->isVisible());
    EXPECT_TRUE(search->stakeLayer->isVisible());
    EXPECT_EQ(search->idAvatar, 4);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("avatar", 0), 4);
    EXPECT_EQ(DataGameManager::getInstance()->playerAvatarImage, "res/audience4.png");
    // The stakes work at once, in the same scene.
    tapStake(0);
    tapSearch();
    EXPECT_TRUE(search->isSearching);

    openSearch(10000, 4);
    EXPECT_FALSE(search->getAvatarPicker()->isVisible());
    EXPECT_TRUE(search->stakeLayer->isVisible());
    EXPECT_TRUE(logged("idavatar 4"));
}

TEST_F(VersusSearchTest, AStoredAvatarOutsideOneToSixShowsThePickerAgain) {
    for (int stored : {7, -1, 1000}) {
        SCOPED_TRACE(stored);
        openSearch(10000, stored);
        EXPECT_EQ(search->idAvatar, 0);
        EXPECT_TRUE(search->getAvatarPicker()->isVisible());
        EXPECT_FALSE(search->stakeLayer->isVisible());
    }
}

TEST_F(VersusSearchTest, TheBackButtonReturnsToTheMenuAndNoRoundStarts) {
    struct Case {
        const char* name;
        bool searching;  // the search has run 1.5 s when the back button is tapped
    };
    for (const Case c : {Case{"before the search", false}, Case{"during the search", true}}) {
        SCOPED_TRACE(c.name);
        openSearch(10000, 2);
        if (c.searching) {
            tapSearch();
            advance(1.5);
        }
        tapNode(search->getBackButton());
        advance(5);
        EXPECT_FALSE(roundStarted());
        EXPECT_NE(runningLayer<HelloWorld>(), nullptr);
    }
}

}  // namespace
