#pragma once

#include "engine/base/FadeTo.h"

namespace engine {

// Fades the target to full opacity.
class FadeIn : public FadeTo {
public:
    [[nodiscard]] static FadeIn* create(float duration);
    [[nodiscard]] bool init(float duration) { return FadeTo::init(duration, 255); }
};

}  // namespace engine
