#pragma once

// The extra time a successful share gives the round being played, the running
// scene's child with tag 0: 60 ticks (30 seconds) to a versus round, 180 ticks
// (90 seconds) to any other round, nothing when no round runs.
class ShareBonus {
public:
    // Returns true when a versus round got the bonus: its share picture is
    // kept, as the next one is named after the share count.
    static bool give();
};
