#pragma once

#include "engine/base/FadeTo.h"

namespace engine {

// Fades the target to full opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool init(float duration) { return FadeTo::init(duration, 255); }
};

}  // namespace engine
