#include "engine/base/ActionManager.h"

#include <algorithm>

#include "engine/base/Action.h"
#include "engine/base/Node.h"

namespace engine {

void ActionManager::addAction(Action* action, Node* target, bool paused) {
    action->retain();
    if (paused) pausedTargets_.insert(target);
    entries_.push_back(std::make_shared<Entry>(Entry{target, action, false}));
    action->startWithTarget(target);
}

void ActionManager::release(Entry& entry) {
    // Stopping tells a running sequence that it is over, even mid-callback.
    entry.removed = true;
    entry.action->stop();
    entry.action->release();
}

void ActionManager::removeAction(Action* action) {
    for (auto it = entries_.begin(); it != entries_.end(); ++it) {
        if ((*it)->action == action) {
            std::shared_ptr<Entry> entry = *it;
            entries_.erase(it);
            release(*entry);
            return;
        }
    }
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    std::vector<std::shared_ptr<Entry>> removed;
    auto keep = std::stable_partition(entries_.begin(), entries_.end(),
                                      [target](const auto& e) { return e->target != target; });
    removed.assign(keep, entries_.end());
    entries_.erase(keep, entries_.end());
    pausedTargets_.erase(target);
    for (auto& entry : removed) release(*entry);
}

void ActionManager::removeAllActions() {
    std::vector<std::shared_ptr<Entry>> removed;
    removed.swap(entries_);
    pausedTargets_.clear();
    for (auto& entry : removed) release(*entry);
}

size_t ActionManager::getNumberOfRunningActionsInTarget(const Node* target) const {
    return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(),
                                             [target](const auto& e) { return e->target == target; }));
}

void ActionManager::pauseTarget(const Node* target) { pausedTargets_.insert(target); }

void ActionManager::resumeTarget(const Node* target) { pausedTargets_.erase(target); }

void ActionManager::update(float dt) {
    std::vector<std::shared_ptr<Entry>> snapshot = entries_;
    for (auto& entry : snapshot) {
        if (entry->removed || pausedTargets_.count(entry->target)) continue;
        Node* target = entry->target;
        Action* action = entry->action;
        target->retain();
        action->retain();
        action->step(dt);
        if (!entry->removed && action->isDone()) removeAction(action);
        action->release();
        target->release();
    }
}

}  // namespace engine
