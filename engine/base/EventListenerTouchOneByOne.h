#pragma once

#include <functional>

#include "engine/platform/Ref.h"

namespace engine {

class Event;
class Node;
class Touch;

// A touch listener that receives one touch at a time. onTouchBegan returns true
// to claim the touch: only a claimer receives its moved, ended and cancelled
// events. With swallowing on, a claim also stops the touch from reaching the
// listeners below.
class EventListenerTouchOneByOne : public Ref {
public:
    [[nodiscard]] static EventListenerTouchOneByOne* create();
    [[nodiscard]] bool init() { return true; }

    std::function<bool(Touch*, Event*)> onTouchBegan;
    std::function<void(Touch*, Event*)> onTouchMoved;
    std::function<void(Touch*, Event*)> onTouchEnded;
    std::function<void(Touch*, Event*)> onTouchCancelled;

    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    [[nodiscard]] bool isSwallowTouches() const { return swallow_; }
    [[nodiscard]] bool isRegistered() const { return node_ != nullptr; }
    [[nodiscard]] Node* getAssociatedNode() const { return node_; }

private:
    friend class EventDispatcher;

    bool swallow_ = false;
    Node* node_ = nullptr;
};

}  // namespace engine
