/*
 * Builds a layer from a colour with alpha and fills its content rectangle when drawn. Init splits
 * the colour: red, green and blue become the node's colour and alpha its opacity.
 */
#include "engine/base/LayerColor.h"

#include "engine/base/Director.h"
#include "engine/base/Renderer.h"

namespace engine {

LayerColor* LayerColor::create(const Color4B& color) {
    Size visible = Director::getInstance()->getVisibleSize();
    return create(color, visible.width, visible.height);
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleasedBy<LayerColor>(
        [&](LayerColor& layer) { return layer.initWithColor(color, width, height); });
}

bool LayerColor::initWithColor(const Color4B& color) {
    Size visible = Director::getInstance()->getVisibleSize();
    return initWithColor(color, visible.width, visible.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    if (!Layer::init()) return false;
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    // Must follow Layer::init, which sets the visible size.
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
                      const Color3B& color) {
    // The opacity and colour passed in already include what the parent cascades down.
    if (renderer) renderer->fillRect(getContentSize(), world, Color4B(color.r, color.g, color.b, opacity));
}

}  // namespace engine
