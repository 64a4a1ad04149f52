#include "engine/base/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float duration) { return createAutoreleased<FadeOut>(duration); }

}  // namespace engine
