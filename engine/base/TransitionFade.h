#pragma once

#include "engine/base/Scene.h"
#include "engine/platform/RefPtr.h"

namespace engine {

// Replaces the running scene through a colour: in the first half the old
// scene fades to the colour, in the second the new one comes in from it. The
// new scene enters (its schedules and actions start) when the transition
// starts; the old one keeps running until the transition ends. Touches are
// ignored meanwhile.
class TransitionFade : public Scene {
public:
    [[nodiscard]] static TransitionFade* create(float duration, Scene* scene, const Color3B& color);
    using Scene::init;
    [[nodiscard]] bool init(float duration, Scene* scene, const Color3B& color);
    [[nodiscard]] const char* getClassName() const override { return "TransitionFade"; }

    [[nodiscard]] Scene* getInScene() const { return in_.get(); }
    [[nodiscard]] bool isFinished() const { return finished_; }
    // Set by the Director when the transition starts.
    void setOutScene(Scene* scene) { out_ = scene; }
    // The Director keeps the in scene running after the transition ends.
    void handOverInScene() { handedOver_ = true; }

    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld, uint8_t parentOpacity,
               const Color3B& parentColor) override;

private:
    RefPtr<Scene> in_;
    RefPtr<Scene> out_;
    double duration_ = 0;
    double elapsed_ = 0;
    Color3B color_;
    bool finished_ = false;
    bool handedOver_ = false;
};

}  // namespace engine
