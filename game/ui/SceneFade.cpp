/*
 * Wraps the new scene in a fade transition and hands that to the director.
 */
#include "game/ui/SceneFade.h"

#include "engine/base/Director.h"
#include "engine/base/TransitionFade.h"

void SceneFade::replace(engine::Scene* scene) {
    engine::Director::getInstance()->replaceScene(
        engine::TransitionFade::create(0.5f, scene, engine::Color3B(0, 255, 255)));
}
