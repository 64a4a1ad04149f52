#pragma once

// The extra time a successful share gives the round being played: 180 ticks
// (90 seconds), nothing when no round runs. The round is the running scene's
// child with tag 0.
class ShareBonus {
public:
    // Returns true when a versus round got the bonus.
    static bool give();
};
