#include "engine/base/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(ActionInterval* inner) {
    return createAutoreleased<RepeatForever>(inner);
}

bool RepeatForever::init(ActionInterval* inner) {
    if (!inner || inner->getDuration() <= 0) return false;
    inner_ = inner;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

void RepeatForever::step(float dt) {
    Node* target = target_;
    inner_->step(dt);
    while (target_ == target && inner_->isDone()) {
        const double leftover = inner_->getElapsed() - inner_->getDuration();
        inner_->stop();
        inner_->startWithTarget(target);
        inner_->step(static_cast<float>(leftover));
    }
}

}  // namespace engine
