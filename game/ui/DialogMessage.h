#pragma once

#include "game/ui/Dialog.h"

// A framed message that always has a close button and leaves the scene for
// good when closed; the house-ad and event banners are built on it.
class DialogMessage : public Dialog {
public:
    static DialogMessage* create(const char* frameFile);
    const char* getClassName() const override { return "DialogMessage"; }

    void createBtnX() override;
    // Unregisters, removes the dialog from its parent and clears the current
    // server event's isShowing.
    void hide() override;

    engine::Sprite* banner = nullptr;
};
