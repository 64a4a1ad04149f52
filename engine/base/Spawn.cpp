#include "engine/base/Spawn.h"

#include <algorithm>

namespace engine {

Spawn* Spawn::create(const std::vector<Action*>& actions) { return createAutoreleased<Spawn>(actions); }

bool Spawn::init(const std::vector<Action*>& actions) {
    double longest = 0;
    for (Action* action : actions) {
        if (!action || action->getDuration() < 0) return false;
        actions_.emplace_back(action);
        longest = std::max(longest, action->getDuration());
    }
    return initWithDuration(longest);
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    finished_.assign(actions_.size(), false);
    for (auto& action : actions_) action->startWithTarget(target);
}

void Spawn::stop() {
    for (size_t i = 0; i < actions_.size(); ++i) {
        if (!finished_[i]) actions_[i]->stop();
    }
    ActionInterval::stop();
}

void Spawn::update(float t) {
    const double elapsed = t * getDuration();
    Node* target = target_;
    for (size_t i = 0; i < actions_.size() && target_ == target; ++i) {
        if (finished_[i]) continue;
        const double duration = actions_[i]->getDuration();
        const double local = duration > 0 ? std::min(1.0, elapsed / duration) : 1.0;
        actions_[i]->update(t >= 1 ? 1.0f : static_cast<float>(local));
        if ((local >= 1 || t >= 1) && target_ == target) {
            finished_[i] = true;
            actions_[i]->stop();
        }
    }
}

}  // namespace engine
