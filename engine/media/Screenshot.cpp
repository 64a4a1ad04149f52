#include "engine/media/Screenshot.h"

#include "engine/base/Director.h"
#include "engine/media/Image.h"
#include "engine/media/SoftwareCanvas.h"

namespace engine {

Image* Screenshot::capture(int width, int height) {
    auto canvas = SoftwareCanvas::create(width, height);
    if (!canvas) return nullptr;
    Director* director = Director::getInstance();
    const View* view = director->getView();
    SdlRenderer& renderer = canvas->getRenderer();
    renderer.setDesignArea(view ? view->getDesignResolutionSize() : director->getVisibleSize());
    renderer.clear(Color4B(0, 0, 0, 255));
    director->drawScene(&renderer);
    return canvas->toImage();
}

bool Screenshot::save(const std::string& path, int width, int height) {
    Image* image = capture(width, height);
    return image && image->saveToFile(path, false);
}

}  // namespace engine
