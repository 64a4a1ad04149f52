#pragma once

namespace engine {
class Node;
}

// Counter-scales a round picture so it keeps its proportions on a frame whose
// aspect differs from the 720 x 1280 design area that exact fit stretches.
class KeepAspect {
public:
    static void apply(engine::Node* node);
};
