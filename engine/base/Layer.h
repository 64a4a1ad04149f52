#pragma once

#include "engine/base/Node.h"

namespace engine {

// A full-screen container: content size is the visible size, and its position
// is its bottom-left corner (the anchor point is ignored).
class Layer : public Node {
public:
    [[nodiscard]] static Layer* create();
    [[nodiscard]] bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "Layer"; }

protected:
    [[nodiscard]] bool ignoresAnchorPointForPosition() const override { return true; }
};

}  // namespace engine
