/*
 * Keeps a plain, non-atomic count in each object, so two threads must not change one object's
 * count at once.
 */
#include "engine/platform/Ref.h"

#include <cassert>

#include "engine/platform/AutoreleasePool.h"

namespace engine {

Ref::~Ref() = default;

void Ref::retain() { ++referenceCount_; }

void Ref::release() {
    assert(referenceCount_ > 0);
    if (--referenceCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance()->addObject(this);
    return this;
}

}  // namespace engine
