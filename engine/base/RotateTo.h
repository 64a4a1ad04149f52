#pragma once

#include "engine/base/ActionInterval.h"

namespace engine {

// Turns the target to an angle in degrees the short way round (at most half a
// turn), as 2D engines usually do.
class RotateTo : public ActionInterval {
public:
    [[nodiscard]] static RotateTo* create(float duration, float degrees);
    [[nodiscard]] bool init(float duration, float degrees);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    float end_ = 0;
    float start_ = 0;
    float delta_ = 0;
};

}  // namespace engine
