#include "engine/base/ActionInterval.h"

#include <algorithm>

namespace engine {

bool ActionInterval::initWithDuration(double duration) {
    duration_ = std::max(0.0, duration);
    return true;
}

void ActionInterval::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0;
    started_ = false;
}

void ActionInterval::step(float dt) {
    // The frame that first steps an action counts in full: an action run
    // between two frames has been running for that frame's time.
    elapsed_ += dt;
    started_ = true;
    update(duration_ > 0 ? static_cast<float>(std::min(1.0, elapsed_ / duration_)) : 1.0f);
}

}  // namespace engine
