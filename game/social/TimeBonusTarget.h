#pragma once

// A round that a successful share gives extra time: the share listeners find
// it as the running scene's tag-0 layer and know nothing else of it.
class TimeBonusTarget {
public:
    virtual ~TimeBonusTarget() = default;
    // Adds the share bonus to the clock. True when the shared picture is to be
    // kept (a versus round names the next one after the share count).
    virtual bool takeShareBonus() = 0;
};
