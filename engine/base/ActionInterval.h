#pragma once

#include "engine/base/Action.h"

namespace engine {

// An action that lasts a fixed time. Elapsed time is kept in double precision
// so long chains end exactly when their durations add up.
class ActionInterval : public Action {
public:
    void startWithTarget(Node* target) override;
    void step(float dt) override;
    [[nodiscard]] bool isDone() const override { return started_ && elapsed_ >= duration_; }
    [[nodiscard]] double getDuration() const override { return duration_; }
    [[nodiscard]] double getElapsed() const { return elapsed_; }

protected:
    [[nodiscard]] bool initWithDuration(double duration);

private:
    double duration_ = 0;
    double elapsed_ = 0;
    bool started_ = false;
};

}  // namespace engine
