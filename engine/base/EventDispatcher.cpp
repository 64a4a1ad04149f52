/*
 * Routes each touch from its first contact to its end. A began touch is offered to the listeners
 * in reverse drawing order, and those that claim it are stored under the touch id; later phases go
 * straight to these claimers without a new search. A listener's node pointer doubles as its
 * registration mark, so clearing it silences the listener even in a dispatch already under way.
 * Dispatch loops work on copies of the lists, which lets handlers register and unregister
 * listeners.
 */
#include "engine/base/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>

#include "engine/base/Director.h"
#include "engine/base/Event.h"
#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/Node.h"
#include "engine/base/Scene.h"

namespace engine {

namespace {
// Drawing order of every node of a tree: children below z-order 0, the node,
// then the rest, as Node::visit draws them.
void numberInDrawingOrder(Node* node, std::unordered_map<const Node*, int>& order, int& next) {
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        numberInDrawingOrder(children[i], order, next);
    }
    // Numbers follow the draw: with one child at z-order -1 and one at 0, the first child gets 0,
    // the node 1 and the second child 2. The split relies on the children being sorted by z-order.
    order[node] = next++;
    for (; i < children.size(); ++i) numberInDrawingOrder(children[i], order, next);
}
}  // namespace

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener,
                                                             Node* node) {
    if (!listener || !node || listener->node_) return;
    listener->node_ = node;
    listeners_.emplace_back(listener);
}

void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
    if (!listener || !listener->node_) return;
    // Cleared before the erase, which may drop the last reference to the listener. A dispatch
    // holding its own copy sees the null and skips it.
    listener->node_ = nullptr;
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [listener](const auto& l) { return l.get() == listener; }),
                     listeners_.end());
}

void EventDispatcher::removeEventListenersForTarget(const Node* node) {
    // Collected first because removeEventListener erases from listeners_, which would invalidate
    // the iterators of a loop over it.
    std::vector<RefPtr<EventListenerTouchOneByOne>> removed;
    for (auto& listener : listeners_) {
        if (listener->node_ == node) removed.push_back(listener);
    }
    for (auto& listener : removed) removeEventListener(listener.get());
}

void EventDispatcher::removeAllEventListeners() {
    // Listeners still referenced elsewhere must read as unregistered, or they could not be added
    // again.
    for (auto& listener : listeners_) listener->node_ = nullptr;
    listeners_.clear();
    claims_.clear();
    touches_.clear();
}

bool EventDispatcher::hasListenersFor(const Node* node) const {
    return std::any_of(listeners_.begin(), listeners_.end(),
                       [node](const auto& l) { return l->node_ == node; });
}

std::vector<RefPtr<EventListenerTouchOneByOne>> EventDispatcher::listenersByPriority() const {
    std::vector<RefPtr<EventListenerTouchOneByOne>> result;
    Director* director = Director::getInstance();
    std::unordered_map<const Node*, int> order;
    int next = 0;
    if (Scene* scene = director->getRunningScene()) numberInDrawingOrder(scene, order, next);
    // The overlay continues the scene's numbering, so its nodes rank higher and their listeners
    // are tried before those of the scene.
    if (Node* overlay = director->getOverlay()) numberInDrawingOrder(overlay, order, next);
    for (const auto& listener : listeners_) {
        // Nodes without a number are left out, which also keeps order.at in the sort from
        // throwing.
        if (listener->node_->isRunning() && order.count(listener->node_)) result.push_back(listener);
    }
    // Being stable, the sort keeps listeners of the same node in registration order.
    std::stable_sort(result.begin(), result.end(), [&order](const auto& a, const auto& b) {
        return order.at(a->node_) > order.at(b->node_);
    });
    return result;
}

void EventDispatcher::touchBegan(int id, const Vec2& location) {
    if (!enabled_) return;
    auto touch = std::make_shared<Touch>(id, location);
    touches_[id] = touch;
    // A reused id starts with no claimers left from an earlier touch.
    claims_[id].clear();
    Event event(Event::Type::TOUCH);
    for (auto& listener : listenersByPriority()) {
        Node* node = listener->node_;
        // Read again for each listener, since an earlier handler in this loop may have
        // unregistered it.
        if (!node || !listener->onTouchBegan) continue;
        RefPtr<Node> keepAlive(node);
        bool claimed = listener->onTouchBegan(touch.get(), &event);
        // A listener that claims and is unregistered by its own handler gets no
        // further phase, but its swallowing still keeps the touch from the
        // nodes beneath it.
        if (claimed) {
            if (listener->node_) claims_[id].push_back(listener);
            if (listener->swallow_) break;
        }
        if (event.isStopped()) break;
    }
}

void EventDispatcher::touchMoved(int id, const Vec2& location) { deliver(id, location, Phase::MOVED); }

void EventDispatcher::touchEnded(int id, const Vec2& location) { deliver(id, location, Phase::ENDED); }

void EventDispatcher::touchCancelled(int id, const Vec2& location) {
    deliver(id, location, Phase::CANCELLED);
}

void EventDispatcher::deliver(int id, const Vec2& location, Phase phase) {
    auto found = touches_.find(id);
    if (!enabled_ || found == touches_.end()) {
        // An end or cancel clears the touch even while disabled, without calling handlers; a move
        // leaves it, so the touch can go on once dispatch is enabled again.
        if (phase != Phase::MOVED) {
            touches_.erase(id);
            claims_.erase(id);
        }
        return;
    }
    std::shared_ptr<Touch> touch = found->second;
    touch->moveTo(location);
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimers = claims_[id];
    // Forgotten before the handlers run, so a handler that begins a touch with the same id does
    // not have its new entry erased afterwards.
    if (phase != Phase::MOVED) {
        touches_.erase(id);
        claims_.erase(id);
    }
    Event event(Event::Type::TOUCH);
    for (auto& listener : claimers) {
        if (!listener->node_) continue;
        RefPtr<Node> keepAlive(listener->node_);
        const auto& handler = phase == Phase::MOVED   ? listener->onTouchMoved
                              : phase == Phase::ENDED ? listener->onTouchEnded
                                                      : listener->onTouchCancelled;
        if (handler) {
            // The copy keeps the running callable alive if the handler replaces the listener's
            // callback.
            auto call = handler;
            call(touch.get(), &event);
        }
    }
}

}  // namespace engine
