#pragma once

#include <functional>

#include "engine/media/Sprite.h"
#include "engine/platform/RefPtr.h"

namespace engine {
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

// A two-state switch: the sprite shows the on-image and a centred child shows
// the off-image while the switch is off. A touch that begins on the switch
// toggles it when the finger is lifted, wherever that is; the owner learns of
// the change through the two callbacks.
class SwitchButton : public engine::Sprite {
public:
    // nullptr when the on-image cannot be loaded.
    static SwitchButton* create(const char* onImage, const char* offImage);
    // Out of line: the members' types are complete only in the source.
    ~SwitchButton() override;
    const char* getClassName() const override { return "SwitchButton"; }

    // Set the state without running a callback.
    void onPressStateChangedToOn();
    void onPressStateChangedToOff();
    // Toggles the state and runs the callback of the new state.
    void touchEvent(engine::Touch* touch, const engine::Vec2& location);

    // Makes the off-image child.
    void initRenderer();
    // Gives the off-image child its picture and centres it on the switch.
    void loadTextures(const char* offImage);

    bool isOn = true;
    engine::Sprite* offSprite = nullptr;
    std::function<void()> callbackOff;
    std::function<void()> callbackOn;

private:
    void addEvents();
    bool onTouchBegan(engine::Touch* touch);

    engine::RefPtr<engine::EventListenerTouchOneByOne> listener;
};
