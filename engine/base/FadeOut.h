#pragma once

#include "engine/base/FadeTo.h"

namespace engine {

// Fades the target to full transparency.
class FadeOut : public FadeTo {
public:
    [[nodiscard]] static FadeOut* create(float duration);
    [[nodiscard]] bool init(float duration) { return FadeTo::init(duration, 0); }
};

}  // namespace engine
