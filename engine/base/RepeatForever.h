#pragma once

#include "engine/base/Action.h"
#include "engine/base/ActionInterval.h"
#include "engine/platform/RefPtr.h"

namespace engine {

// Restarts an inner action each time it ends, carrying the time left over.
class RepeatForever : public Action {
public:
    [[nodiscard]] static RepeatForever* create(ActionInterval* inner);
    [[nodiscard]] bool init(ActionInterval* inner);
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(float dt) override;
    void update(float) override {}
    [[nodiscard]] bool isDone() const override { return false; }
    [[nodiscard]] double getDuration() const override { return -1; }

private:
    RefPtr<ActionInterval> inner_;
};

}  // namespace engine
