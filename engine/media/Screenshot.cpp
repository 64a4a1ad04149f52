#include "engine/media/Screenshot.h"

#include <memory>
#include <string>

#include "engine/base/Director.h"
#include "engine/media/Image.h"
#include "engine/media/SoftwareCanvas.h"

namespace engine {

namespace {
// The frame drawn on a canvas of its own; nullptr (logged) for a bad size.
std::unique_ptr<SoftwareCanvas> drawFrame(int width, int height) {
    auto canvas = SoftwareCanvas::create(width, height);
    if (!canvas) return nullptr;
    Director* director = Director::getInstance();
    const View* view = director->getView();
    SdlRenderer& renderer = canvas->getRenderer();
    renderer.setDesignArea(view ? view->getDesignResolutionSize() : director->getVisibleSize());
    renderer.clear(Color4B(0, 0, 0, 255));
    director->drawScene(&renderer);
    return canvas;
}
}  // namespace

Image* Screenshot::capture(int width, int height) {
    auto canvas = drawFrame(width, height);
    return canvas ? canvas->toImage() : nullptr;
}

// The canvas, with the copies its renderer made of the pictures, is gone as
// soon as the file is written.
bool Screenshot::save(const std::string& path, int width, int height, std::string* reason) {
    auto canvas = drawFrame(width, height);
    if (!canvas && reason) *reason = "no canvas of " + std::to_string(width) + " x " + std::to_string(height);
    return canvas && canvas->save(path, false, reason);
}

}  // namespace engine
