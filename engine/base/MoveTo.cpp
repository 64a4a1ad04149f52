/*
 * Fixes start and offset in startWithTarget, then places the target along that line.
 */
#include "engine/base/MoveTo.h"

#include "engine/base/Node.h"

namespace engine {

MoveTo* MoveTo::create(float duration, const Vec2& position) {
    return createAutoreleased<MoveTo>(duration, position);
}

bool MoveTo::init(float duration, const Vec2& position) {
    end_ = position;
    return initWithDuration(duration);
}

void MoveTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getPosition();
    // From (10, 0) to (30, 0) the offset is (20, 0), so t = 0.5 gives (20, 0).
    delta_ = end_ - start_;
}

void MoveTo::update(float t) {
    if (target_) target_->setPosition(start_ + delta_ * t);
}

}  // namespace engine
