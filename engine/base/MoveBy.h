#pragma once

#include "engine/base/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target by an offset from where it is at start.
class MoveBy : public ActionInterval {
public:
    [[nodiscard]] static MoveBy* create(float duration, const Vec2& delta);
    [[nodiscard]] bool init(float duration, const Vec2& delta);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 start_;
    Vec2 delta_;
};

}  // namespace engine
