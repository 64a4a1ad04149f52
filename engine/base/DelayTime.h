#pragma once

#include "engine/base/ActionInterval.h"

namespace engine {

// Waits; used inside sequences.
class DelayTime : public ActionInterval {
public:
    [[nodiscard]] static DelayTime* create(float duration);
    [[nodiscard]] bool init(float duration) { return initWithDuration(duration); }
    void update(float) override {}
};

}  // namespace engine
