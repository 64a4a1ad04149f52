#include "engine/base/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float duration) { return createAutoreleased<FadeIn>(duration); }

}  // namespace engine
