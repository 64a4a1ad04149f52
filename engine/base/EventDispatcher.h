#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/Touch.h"
#include "engine/base/Vec2.h"
#include "engine/platform/RefPtr.h"

namespace engine {

class Node;

// Delivers touches to one-by-one listeners bound to nodes (scene-graph
// priority): listeners of the running scene are tried top-most first, the
// reverse of drawing order; listeners whose node is not running are skipped.
// A listener unregistered during dispatch gets no further call, and the node
// of a listener stays alive while its handler runs.
class EventDispatcher {
public:
    // Registering a listener that is already registered does nothing.
    void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
    void removeEventListener(EventListenerTouchOneByOne* listener);
    void removeEventListenersForTarget(const Node* node);
    void removeAllEventListeners();
    bool hasListenersFor(const Node* node) const;

    // While disabled (scene transitions) touches are dropped.
    void setEnabled(bool enabled) { enabled_ = enabled; }
    [[nodiscard]] bool isEnabled() const { return enabled_; }

    // Touch input in design units.
    void touchBegan(int id, const Vec2& location);
    void touchMoved(int id, const Vec2& location);
    void touchEnded(int id, const Vec2& location);
    void touchCancelled(int id, const Vec2& location);

private:
    enum class Phase { MOVED, ENDED, CANCELLED };

    [[nodiscard]] std::vector<RefPtr<EventListenerTouchOneByOne>> listenersByPriority() const;
    void deliver(int id, const Vec2& location, Phase phase);

    std::vector<RefPtr<EventListenerTouchOneByOne>> listeners_;
    std::map<int, std::shared_ptr<Touch>> touches_;
    std::map<int, std::vector<RefPtr<EventListenerTouchOneByOne>>> claims_;
    bool enabled_ = true;
};

}  // namespace engine
