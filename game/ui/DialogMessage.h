#pragma once

#include <string>

#include "game/ui/Dialog.h"

class Banner;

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

    // Shows the dialog with the picture (a full path) centred under the frame;
    // a tap on it opens `link` and closes the dialog. False, and nothing shown,
    // when the picture cannot be loaded.
    bool showWithBanner(const std::string& picture, const std::string& link);
    // The same for an event banner: the tap opens `link`, then moves the
    // current event on (to 1 for type 0, else 2) and closes the dialog; without
    // a current event the dialog stays.
    bool showWithBannerEvent(const std::string& picture, const std::string& link);
    // The portrait frame with a house-ad or event banner; nullptr when the
    // picture cannot be loaded.
    static DialogMessage* createVerticalBanner(const std::string& picture, const std::string& link);
    static DialogMessage* createVerticalEvent(const std::string& picture, const std::string& link);

    Banner* banner = nullptr;

private:
    bool showBanner(const std::string& picture, const std::string& link, const std::function<void()>& onTap);
    void onEventBannerTapped();
};
