#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"

namespace engine {

class Node;

// One node of a scene listing.
struct SceneEntry {
    int depth = 0;
    std::string className;
    int tag = -1;
    Rect worldBox;
    bool visible = true;
    std::string image;
    std::string text;
    const Node* node = nullptr;
};

// Lists a node tree in drawing order: every node with its depth, class, tag,
// bounding box in world space, visibility, image file and text. The host's
// `dump-scene` and the tests print the same lines.
class SceneLister {
public:
    // With visibleOnly, hidden nodes and everything below them are left out.
    static std::vector<SceneEntry> list(const Node* root, bool visibleOnly);
    // "depth class tag x y w h image "text"" (the box rounded to whole units).
    static std::string format(const SceneEntry& entry);
    static std::string dump(const Node* root, bool visibleOnly);
};

}  // namespace engine
