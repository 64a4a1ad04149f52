#include "engine/base/Scheduler.h"

#include <algorithm>

#include "engine/platform/Ref.h"

namespace engine {

void Scheduler::schedule(const std::function<void(float)>& callback, Ref* target, float interval,
                         const std::string& key, bool paused) {
    for (auto& timer : timers_) {
        if (timer->target == target && timer->key == key && !timer->removed) {
            timer->callback = callback;
            timer->interval = interval;
            return;
        }
    }
    if (paused) pausedTargets_.insert(target);
    timers_.push_back(std::make_shared<Timer>(Timer{target, key, callback, interval, 0.0, false}));
}

void Scheduler::unschedule(const std::string& key, const Ref* target) {
    for (auto it = timers_.begin(); it != timers_.end(); ++it) {
        if ((*it)->target == target && (*it)->key == key) {
            (*it)->removed = true;
            timers_.erase(it);
            return;
        }
    }
}

void Scheduler::unscheduleAllForTarget(const Ref* target) {
    for (auto& timer : timers_) {
        if (timer->target == target) timer->removed = true;
    }
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                  timers_.end());
    pausedTargets_.erase(target);
}

void Scheduler::unscheduleAll() {
    for (auto& timer : timers_) timer->removed = true;
    timers_.clear();
    pausedTargets_.clear();
}

bool Scheduler::isScheduled(const std::string& key, const Ref* target) const {
    return std::any_of(timers_.begin(), timers_.end(),
                       [&](const auto& t) { return t->target == target && t->key == key; });
}

void Scheduler::pauseTarget(const Ref* target) { pausedTargets_.insert(target); }

void Scheduler::resumeTarget(const Ref* target) { pausedTargets_.erase(target); }

bool Scheduler::isTargetPaused(const Ref* target) const { return pausedTargets_.count(target) != 0; }

void Scheduler::update(float dt) {
    std::vector<std::shared_ptr<Timer>> snapshot = timers_;
    for (auto& timer : snapshot) {
        if (!timer->removed && !isTargetPaused(timer->target)) fire(*timer, dt);
    }
}

void Scheduler::fire(Timer& timer, float dt) {
    // The target stays alive while its callback runs, even if the callback
    // removes it from the tree.
    Ref* target = timer.target;
    target->retain();
    if (timer.interval <= 0) {
        timer.callback(dt);
    } else {
        timer.elapsed += dt;
        while (timer.elapsed >= timer.interval && !timer.removed && !isTargetPaused(target)) {
            timer.elapsed -= timer.interval;
            std::function<void(float)> callback = timer.callback;
            callback(static_cast<float>(timer.interval));
        }
    }
    target->release();
}

}  // namespace engine
