// Payouts: money and category scores held within the int range, every round's
// payout in the store's snapshot, and a notification opened between a round's
// end and its result.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "game/data/DataGameManager.h"
#include "game/data/DataSubjectManager.h"
#include "game/data/Payout.h"
#include "game/round/MainGame.h"
#include "game/round/PrizeLadder.h"
#include "game/round/TBOneSignalListner.h"
#include "game/ui/Dialog.h"
#include "game/versus/GameOnline.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/RoundFixture.h"
#include "tests/support/StoreFile.h"
#include "tests/support/VersusFixture.h"

namespace {

// "score" as the store's newest snapshot holds it; -1 when it holds none.
int snapshotScore() {
    // Reads the file at the snapshot path, not the in-memory store, so a payout still waiting to
    // be written out shows up as a mismatch.
    return testsupport::StoreFile::scoreIn(engine::UserDefault::getInstance()->getSnapshotPath());
}

using PayoutTest = testsupport::GameTest;

TEST_F(PayoutTest, TotalsStayWithinZeroAndTheTopOfTheIntRange) {
    struct Case {
        int stored;
        long long delta;
        int total;
        const char* logLine;  // nullptr: nothing logged
    };
    // The first row would reach 2147550000, which is 66353 past INT_MAX, so it is held at
    // 2147483647; 100 - 500 would be -400 and is held at 0.
    const Case cases[] = {
        {2147400000, 150000, INT_MAX, "score would pass 2147483647; it stays at 2147483647"},
        {INT_MAX, 1, INT_MAX, "score would pass"},
        {100, -500, 0, "score would fall below 0; it stays at 0"},
        {100, 50, 150, nullptr},
        {2147400000, -2000, 2147398000, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " + " + std::to_string(c.delta));
        // Capture starts again for each row because the later rows expect no "it stays at" line,
        // and the rows before them log one.
        engine::Log::startCapture();
        engine::UserDefault::getInstance()->setIntegerForKey("score", c.stored);
        EXPECT_EQ(Payout::add("score", c.delta), c.total);
        EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("score", 0), c.total);
        EXPECT_TRUE(c.logLine ? logged(c.logLine) : !logged("it stays at"));
    }
}

TEST_F(PayoutTest, ACategoryScoreStopsAtTheTopOfTheIntRange) {
    DataSubjectManager* subjects = DataSubjectManager::getInstance();
    subjects->idSubject = 0;
    // Subject 0 is held both in this array and under the "Geography" key. Both start at the same
    // value, and both are checked after the update.
    subjects->pointOfSubject[0] = 2147400000;
    engine::UserDefault::getInstance()->setIntegerForKey("Geography", 2147400000);
    subjects->updatePointOfSubject(150000);
    EXPECT_EQ(subjects->pointOfSubject[0], INT_MAX);
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("Geography", 0), INT_MAX);
}

class ClassicPayoutTest : public testsupport::RoundFixture {
protected:
    // The base set-up runs first, then the availability list is replaced by one without the
    // rewarded ad.
    void SetUp() override {
        RoundFixture::SetUp();
        // No rewarded ad, so no second-chance offer: a wrong answer is revealed.
        plugins::Plugins::desktop().adMob().setAvailability("banner,interestial");
    }
};

TEST_F(ClassicPayoutTest, TheRoundsPayoutIsInTheSnapshotAtOnce) {
    // This leaves 83647 below INT_MAX. The expected sum below has no clamp, so prize(2) has to fit
    // in that room.
    engine::UserDefault::getInstance()->setIntegerForKey("score", 2147400000);
    // Stopping at question 3 pays for the two questions already passed, hence prize(2).
    reachQuestion(3);
    tapLifeline(kStopX);
    tapNode(round->stopDialog->getBtnOne());
    finish();
    EXPECT_EQ(storedScore(), 2147400000 + PrizeLadder::prize(2));
    EXPECT_EQ(snapshotScore(), storedScore());
}

// The round's last answer was wrong: it is over and waits two seconds for its
// result. A question notification opened then does not replace it.
TEST_F(ClassicPayoutTest, ANotificationOpenedBeforeTheResultLeavesTheRoundToBePaid) {
    reachQuestion(7);
    answer(wrongAnswer());
    // These three checks pin down the moment under test: play has ended but the result is not yet
    // on screen. Without them the notification could arrive too early or too late and prove
    // nothing.
    ASSERT_TRUE(runUntil(MainGame::kWaiting));
    ASSERT_FALSE(DataGameManager::getInstance()->isPlaying);
    ASSERT_FALSE(round->resultDialog->isShown());
    TBOneSignalListner listener;
    // The value of quesArray is itself JSON held in a string, so its quotes are escaped; its list
    // is empty.
    listener.onNotificationOpened(
        R"({"notification":{"payload":{"title":"Quiz","additionalData":{"quesArray":"{\"arr\":[]}","link":"http://127.0.0.1:1/q"}}}})");
    EXPECT_TRUE(logged("notification opened before the round's result was paid; ignored"));
    finish();
    // The same layer pointer shows that the round was not swapped for a new one.
    EXPECT_EQ(runningLayer<MainGame>(), round);
    EXPECT_TRUE(round->resultDialog->isShown());
    // A wrong answer at question 7 pays safePrize(7), and the score holds nothing else.
    EXPECT_EQ(storedScore(), PrizeLadder::safePrize(7));
    EXPECT_EQ(snapshotScore(), storedScore());
    EXPECT_FALSE(DataGameManager::getInstance()->isResultPending);
}

using VersusPayoutTest = testsupport::VersusFixture;

TEST_F(VersusPayoutTest, TheMatchsPayoutIsInTheSnapshotAtOnce) {
    // With the bot frozen and one point set by hand, the clock running out ends the match as a
    // win.
    freezeBot();
    startQuestion();
    versus->scoreA = 1;
    runOutClock();
    finishMatch();
    // Asserted first, since the money checks mean nothing unless the match was won.
    ASSERT_EQ(versus->result, GameOnline::kWon);
    EXPECT_GT(storedScore(), kMoney);
    EXPECT_EQ(snapshotScore(), storedScore());
}

}  // namespace
