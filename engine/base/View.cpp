#include "engine/base/View.h"

namespace engine {

View* View::create(const std::string& name) { return createAutoreleased<View>(name); }

bool View::init(const std::string& name) {
    name_ = name;
    return true;
}

void View::setDesignResolutionSize(float width, float height, ResolutionPolicy policy) {
    designSize_ = Size(width, height);
    policy_ = policy;
}

Vec2 View::convertFrameToDesign(const Vec2& pixel) const {
    if (frameSize_.width <= 0 || frameSize_.height <= 0) return pixel;
    return Vec2(pixel.x * designSize_.width / frameSize_.width,
                (frameSize_.height - pixel.y) * designSize_.height / frameSize_.height);
}

Vec2 View::convertDesignToFrame(const Vec2& point) const {
    if (designSize_.width <= 0 || designSize_.height <= 0) return point;
    return Vec2(point.x * frameSize_.width / designSize_.width,
                frameSize_.height - point.y * frameSize_.height / designSize_.height);
}

}  // namespace engine
