/*
 * Gives a new layer the director's visible size, read once during init.
 */
#include "engine/base/Layer.h"

#include "engine/base/Director.h"

namespace engine {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
    setContentSize(Director::getInstance()->getVisibleSize());
    return true;
}

}  // namespace engine
