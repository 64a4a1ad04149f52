#pragma once

#include "engine/platform/Ref.h"

namespace engine {

class Node;

// A timed change applied to a target node by the ActionManager. The manager
// calls startWithTarget once, then step(dt) every frame until isDone(), then
// stop(). update(t) applies the state at progress t in 0..1.
class Action : public Ref {
public:
    virtual void startWithTarget(Node* target) { target_ = target; }
    virtual void stop() { target_ = nullptr; }
    virtual void step(float dt) = 0;
    virtual void update(float t) = 0;
    [[nodiscard]] virtual bool isDone() const = 0;
    // Length in seconds; 0 for instant actions, negative for endless ones.
    [[nodiscard]] virtual double getDuration() const = 0;
    [[nodiscard]] Node* getTarget() const { return target_; }

protected:
    Node* target_ = nullptr;
};

}  // namespace engine
