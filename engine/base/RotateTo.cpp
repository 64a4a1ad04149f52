#include "engine/base/RotateTo.h"

#include <cmath>

#include "engine/base/Node.h"

namespace engine {

RotateTo* RotateTo::create(float duration, float degrees) {
    return createAutoreleased<RotateTo>(duration, degrees);
}

bool RotateTo::init(float duration, float degrees) {
    end_ = degrees;
    return initWithDuration(duration);
}

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = std::fmod(target->getRotation(), 360.0f);
    delta_ = std::fmod(end_ - start_, 360.0f);
    if (delta_ > 180) delta_ -= 360;
    if (delta_ < -180) delta_ += 360;
}

void RotateTo::update(float t) {
    if (target_) target_->setRotation(start_ + delta_ * t);
}

}  // namespace engine
