#pragma once

#include <vector>

namespace engine {

class Ref;

// Holds the references handed over by Ref::autorelease until the end of the
// frame (Director::mainLoop clears it last). Tests clear it at tear-down.
class AutoreleasePool {
public:
    static AutoreleasePool* getInstance();

    void addObject(Ref* object);
    // Releases every object held; objects autoreleased while clearing are kept
    // for the next clear.
    void clear();
    bool contains(const Ref* object) const;

private:
    AutoreleasePool() = default;

    std::vector<Ref*> objects_;
};

}  // namespace engine
