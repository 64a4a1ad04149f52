#pragma once

#include "engine/base/Node.h"

namespace engine {

// The root of a screen. Its content size is the visible size; like a layer it
// ignores its anchor point, so its position is its bottom-left corner.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* getClassName() const override { return "Scene"; }

protected:
    bool ignoresAnchorPointForPosition() const override { return true; }
};

}  // namespace engine
