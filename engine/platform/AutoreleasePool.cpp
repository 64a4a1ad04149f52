/*
 * Collects references and gives each one release at the next clear; an object added twice is
 * released twice.
 */
#include "engine/platform/AutoreleasePool.h"

#include <algorithm>

#include "engine/platform/Ref.h"

namespace engine {

AutoreleasePool* AutoreleasePool::getInstance() {
    static AutoreleasePool* pool = new AutoreleasePool();
    return pool;
}

void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
    std::vector<Ref*> batch;
    // A release can run destructors that autorelease more; swapping first keeps the loop's vector
    // from growing under it.
    batch.swap(objects_);
    for (Ref* object : batch) object->release();
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

}  // namespace engine
