#include "engine/base/SceneLister.h"

#include <cmath>
#include <cstdio>

#include "engine/base/Node.h"

namespace engine {

namespace {
void collect(const Node* node, int depth, bool visibleOnly, std::vector<SceneEntry>& out) {
    if (visibleOnly && !node->isVisible()) return;
    SceneEntry entry;
    entry.depth = depth;
    entry.className = node->getClassName();
    entry.tag = node->getTag();
    const Size& size = node->getContentSize();
    entry.worldBox = node->getNodeToWorldTransform().applyToRect(Rect(0, 0, size.width, size.height));
    entry.visible = node->isVisibleInTree();
    entry.image = node->describeImage();
    entry.text = node->describeText();
    entry.node = node;
    const auto& children = node->getChildren();
    size_t i = 0;
    for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i) {
        collect(children[i], depth + 1, visibleOnly, out);
    }
    out.push_back(entry);
    for (; i < children.size(); ++i) collect(children[i], depth + 1, visibleOnly, out);
}
}  // namespace

std::vector<SceneEntry> SceneLister::list(const Node* root, bool visibleOnly) {
    std::vector<SceneEntry> out;
    if (root) collect(root, 0, visibleOnly, out);
    return out;
}

std::string SceneLister::format(const SceneEntry& e) {
    char box[128];
    std::snprintf(box, sizeof box, "%ld %ld %ld %ld", std::lround(e.worldBox.getMinX()),
                  std::lround(e.worldBox.getMinY()), std::lround(e.worldBox.size.width),
                  std::lround(e.worldBox.size.height));
    std::string line = std::to_string(e.depth) + " " + e.className + " " + std::to_string(e.tag) + " " + box;
    line += " " + (e.image.empty() ? std::string("-") : e.image);
    line += " \"" + e.text + "\"";
    if (!e.visible) line += " hidden";
    return line;
}

std::string SceneLister::dump(const Node* root, bool visibleOnly) {
    std::string out;
    for (const SceneEntry& entry : list(root, visibleOnly)) out += format(entry) + "\n";
    return out;
}

}  // namespace engine
