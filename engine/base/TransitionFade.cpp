#include "engine/base/TransitionFade.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/Renderer.h"

namespace engine {

TransitionFade* TransitionFade::create(float duration, Scene* scene, const Color3B& color) {
    return createAutoreleased<TransitionFade>(duration, scene, color);
}

bool TransitionFade::init(float duration, Scene* scene, const Color3B& color) {
    if (!scene || !Scene::init()) return false;
    in_ = scene;
    duration_ = std::max(0.0f, duration);
    color_ = color;
    return true;
}

void TransitionFade::onEnter() {
    Scene::onEnter();
    if (!in_->isRunning()) in_->onEnter();
    scheduleUpdate();
}

void TransitionFade::onExit() {
    Scene::onExit();
    if (out_ && out_->isRunning()) out_->onExit();
    out_.reset();
    if (!handedOver_ && in_->isRunning()) in_->onExit();
}

void TransitionFade::update(float dt) {
    elapsed_ += dt;
    if (!finished_ && elapsed_ >= duration_) {
        finished_ = true;
        unscheduleUpdate();
        Director::getInstance()->replaceScene(in_.get());
    }
}

void TransitionFade::visit(Renderer* renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
                           const Color3B& parentColor) {
    const double progress = duration_ > 0 ? std::min(1.0, elapsed_ / duration_) : 1.0;
    const bool firstHalf = progress < 0.5;
    Scene* shown = firstHalf ? out_.get() : in_.get();
    if (shown) shown->visit(renderer, parentToWorld, parentOpacity, parentColor);
    const double cover = firstHalf ? progress * 2 : (1 - progress) * 2;
    const auto alpha = static_cast<uint8_t>(std::clamp(cover, 0.0, 1.0) * 255 + 0.5);
    if (renderer)
        renderer->fillRect(getContentSize(), parentToWorld, Color4B(color_.r, color_.g, color_.b, alpha));
}

}  // namespace engine
