/*
 * Blends linearly from the opacity read in startWithTarget to the end value stored by init.
 */
#include "engine/base/FadeTo.h"

#include <cmath>

#include "engine/base/Node.h"

namespace engine {

FadeTo* FadeTo::create(float duration, uint8_t opacity) {
    return createAutoreleased<FadeTo>(duration, opacity);
}

bool FadeTo::init(float duration, uint8_t opacity) {
    end_ = opacity;
    return initWithDuration(duration);
}

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    start_ = target->getOpacity();
}

void FadeTo::update(float t) {
    if (!target_) return;
    // The float difference may be negative: from 200 to 100, t = 0.25 gives 175.
    float value = start_ + (static_cast<float>(end_) - start_) * t;
    target_->setOpacity(static_cast<uint8_t>(std::lround(value)));
}

}  // namespace engine
