#pragma once

#include <string>

#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/LayerColor.h"
#include "engine/platform/RefPtr.h"

namespace engine {
class Button;
class Event;
class Sprite;
class Touch;
}  // namespace engine

// The common frame of the lifeline result dialogs: black at alpha 170 over the
// whole window, a centred background picture and a large "OKIE" button that
// closes it. While shown, every touch that its own buttons do not take is
// swallowed; hidden, it blocks nothing and waits to be shown again.
class LifelineDialog : public engine::LayerColor {
public:
    // Claims every touch while the dialog is shown.
    bool onBoardTouchBegan(engine::Touch* touch, engine::Event* event);
    bool isShown() const;
    engine::Sprite* getBackground() const { return background; }
    engine::Button* getBtnClose() const { return btnClose; }

protected:
    // False when the colour layer cannot be made; a missing background picture
    // is logged and replaced by an empty node.
    bool initDialog(const std::string& backgroundFile);
    // Visible, with the swallowing listener registered.
    void open();
    // Invisible, with the listener unregistered.
    void close();

    engine::RefPtr<engine::EventListenerTouchOneByOne> touchListener;
    engine::Sprite* background = nullptr;
    engine::Button* btnClose = nullptr;
};
