#pragma once

#include <cstdint>

#include "engine/base/ActionInterval.h"

namespace engine {

// Changes the target's opacity from its value at start to the given one.
class FadeTo : public ActionInterval {
public:
    [[nodiscard]] static FadeTo* create(float duration, uint8_t opacity);
    [[nodiscard]] bool init(float duration, uint8_t opacity);
    void startWithTarget(Node* target) override;
    void update(float t) override;

private:
    uint8_t start_ = 255;
    uint8_t end_ = 255;
};

}  // namespace engine
