#pragma once

#include "engine/base/Action.h"

namespace engine {

// An action with no duration: it acts on its first step and is then done.
class ActionInstant : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return done_; }
    [[nodiscard]] double getDuration() const override { return 0; }

private:
    bool done_ = false;
};

}  // namespace engine
