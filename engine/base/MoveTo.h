#pragma once

#include "engine/base/ActionInterval.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target from where it is at start to a position.
class MoveTo : public ActionInterval {
public:
    [[nodiscard]] static MoveTo* create(float duration, const Vec2& position);
    [[nodiscard]] bool init(float duration, const Vec2& position);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    Vec2 end_;
    Vec2 start_;
    Vec2 delta_;
};

}  // namespace engine
