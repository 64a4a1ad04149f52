#pragma once

#include "engine/base/Node.h"

namespace engine {

// A full-screen container: content size is the visible size, and its position
// is its bottom-left corner (the anchor point is ignored).
class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* getClassName() const override { return "Layer"; }

protected:
    bool ignoresAnchorPointForPosition() const override { return true; }
};

}  // namespace engine
