#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Node.h"

namespace engine {

class Image;
class SoftwareCanvas;

// An off-screen picture of W x H pixels covering the world from its origin at
// one pixel per design unit (a 720 x 1080 target holds the screen without its
// top 200 units). Between begin() and end(), visit(node) draws a node tree
// where it stands in the world. Drawing adds to what is there; a new target
// is transparent. The target is placed like a sprite but draws nothing
// itself when it is part of a tree.
class RenderTexture : public Node {
public:
    using SaveCallback = std::function<void(RenderTexture* target, const std::string& fullPath)>;

    // nullptr (logged) for a size that is not positive.
    [[nodiscard]] static RenderTexture* create(int width, int height);
    RenderTexture();
    ~RenderTexture() override;
    using Node::init;
    [[nodiscard]] bool init(int width, int height);
    [[nodiscard]] const char* getClassName() const override { return "RenderTexture"; }

    void begin();
    using Node::visit;
    // Only between begin() and end(); logged and ignored otherwise.
    void visit(Node* node);
    void end();
    [[nodiscard]] bool isDrawing() const { return drawing_; }

    // A copy of the picture (autoreleased).
    Image* newImage();
    // Saves the picture under `fileName` in the writable folder: ".png" (with
    // alpha when isRGBA) or ".jpg". The callback gets the full path on the main
    // thread at the next frame; the target stays alive until then. False
    // (logged, no callback) when the file cannot be written.
    [[nodiscard]] bool saveToFile(const std::string& fileName, bool isRGBA, const SaveCallback& callback);

private:
    std::unique_ptr<SoftwareCanvas> canvas_;
    bool drawing_ = false;
};

}  // namespace engine
