#pragma once

// The game's one leaderboard.
struct Leaderboard {
    static constexpr const char* kName = "Goldvane";
};
