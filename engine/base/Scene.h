#pragma once

#include "engine/base/Node.h"

namespace engine {

// The root of a screen. Its content size is the visible size; like a layer it
// ignores its anchor point, so its position is its bottom-left corner.
class Scene : public Node {
public:
    [[nodiscard]] static Scene* create();
    [[nodiscard]] bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "Scene"; }

protected:
    [[nodiscard]] bool ignoresAnchorPointForPosition() const override { return true; }
};

}  // namespace engine
