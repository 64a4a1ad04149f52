#include "engine/media/RenderTexture.h"

#include "engine/base/Director.h"
#include "engine/media/Image.h"
#include "engine/media/SoftwareCanvas.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/RefPtr.h"

namespace engine {

RenderTexture* RenderTexture::create(int width, int height) {
    return createAutoreleased<RenderTexture>(width, height);
}

RenderTexture::RenderTexture() = default;

RenderTexture::~RenderTexture() = default;

bool RenderTexture::init(int width, int height) {
    if (!Node::init()) return false;
    canvas_ = SoftwareCanvas::create(width, height);
    if (!canvas_) return false;
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    return true;
}

void RenderTexture::begin() { drawing_ = true; }

void RenderTexture::visit(Node* node) {
    if (!node) return;
    if (!drawing_) {
        Log::print("RenderTexture: visit outside begin/end ignored");
        return;
    }
    const Node* parent = node->getParent();
    const AffineTransform parentToWorld =
        parent ? parent->getNodeToWorldTransform() : AffineTransform::identity();
    node->visit(&canvas_->getRenderer(), parentToWorld, 255, Color3B::white());
}

void RenderTexture::end() { drawing_ = false; }

Image* RenderTexture::newImage() { return canvas_->toImage(); }

bool RenderTexture::saveToFile(const std::string& fileName, bool isRGBA, const SaveCallback& callback) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    Image* image = newImage();
    if (!image || !image->saveToFile(path, isRGBA)) {
        Log::print("RenderTexture: cannot save %s", path.c_str());
        return false;
    }
    RefPtr<RenderTexture> self(this);
    Director::getInstance()->getMainThreadQueue().post([self, callback, path]() {
        if (callback) callback(self.get(), path);
    });
    return true;
}

}  // namespace engine
