#include "engine/base/Sequence.h"

namespace engine {

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<Action*>& actions) {
    double total = 0;
    for (Action* action : actions) {
        if (!action || action->getDuration() < 0) return false;
        actions_.emplace_back(action);
        starts_.push_back(total);
        total += action->getDuration();
    }
    return initWithDuration(total);
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop() {
    if (currentStarted_ && current_ < actions_.size()) actions_[current_]->stop();
    currentStarted_ = false;
    ActionInterval::stop();
}

void Sequence::update(float t) {
    const double elapsed = t >= 1 ? getDuration() : t * getDuration();
    Node* target = target_;
    while (current_ < actions_.size() && target_ == target) {
        Action* action = actions_[current_].get();
        if (!currentStarted_) {
            action->startWithTarget(target);
            currentStarted_ = true;
        }
        const double duration = action->getDuration();
        const double end = starts_[current_] + duration;
        if (elapsed < end) {
            action->update(static_cast<float>((elapsed - starts_[current_]) / duration));
            return;
        }
        action->update(1);
        // The update may have stopped this sequence (a callback that stops the
        // target's actions); then nothing more runs.
        if (target_ != target) return;
        action->stop();
        ++current_;
        currentStarted_ = false;
    }
}

}  // namespace engine
