/*
 * Reshapes the progress value and hands it to the wrapped action, which does the real work on the
 * target.
 */
#include "engine/base/EaseBackOut.h"

namespace engine {

EaseBackOut* EaseBackOut::create(ActionInterval* inner) { return createAutoreleased<EaseBackOut>(inner); }

bool EaseBackOut::init(ActionInterval* inner) {
    if (!inner) return false;
    inner_ = inner;
    return initWithDuration(inner->getDuration());
}

void EaseBackOut::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    inner_->startWithTarget(target);
}

void EaseBackOut::stop() {
    inner_->stop();
    ActionInterval::stop();
}

void EaseBackOut::update(float t) {
    const float overshoot = 1.70158f;
    const float s = t - 1;
    // With t = 0.5, s is -0.5 and the result about 1.088, past the end; t = 0 gives 0 and t = 1
    // gives 1.
    inner_->update(s * s * ((overshoot + 1) * s + overshoot) + 1);
}

}  // namespace engine
