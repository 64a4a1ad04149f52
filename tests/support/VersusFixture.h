#pragma once

#include <string>

#include "tests/support/GameTest.h"
#include "tests/support/RoundFixture.h"

class FindCompetitor;
class GameOnline;

namespace testsupport {

// A game test on the opponent search: the stored money and avatar are set
// first, then the search scene runs.
class SearchFixture : public GameTest {
protected:
    void SetUp() override;

    // Stores the money and avatar and builds a new search scene on them.
    void openSearch(int money, int avatar);
    // Taps one of the six pictures of the avatar picker (1..6).
    void tapAvatar(int n);
    // Taps the stake button of index 0..2.
    void tapStake(int index);
    void tapSearch();
    // The message dialog is visible and says `text`.
    bool showsMessage(const std::string& text) const;

    FindCompetitor* search = nullptr;
};

// A round fixture whose round is a versus match at stake index 0 with 20,000
// of money stored, and the drives of the simulated opponent.
class VersusFixture : public RoundFixture {
protected:
    static constexpr int kMoney = 20000;

    engine::Scene* roundScene() override;
    void SetUp() override;

    // The opponent thinks forever: it neither scores nor loses a life.
    void freezeBot();
    // The opponent gives its pending answer (right or wrong) on its next tick.
    void botAnswersNext(bool right);
    // Runs the clock down to its last tick, so the match ends on the next one.
    void runOutClock();
    // Waits (bounded) for the match's result dialog.
    void finishMatch();
    // The last leaderboard submission, or "" when there was none.
    static std::string lastSubmission();
    // The one visible life mark of a side.
    static std::string visibleMark(bool player, GameOnline* match);

    GameOnline* versus = nullptr;
    // The round is built in review mode (no ask-friends dialog) unless a test says otherwise.
    bool review = true;
};

}  // namespace testsupport
