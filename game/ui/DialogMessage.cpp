/*
 * Shows a promotional picture inside a frame and discards the whole dialog once it is closed. A
 * static creator builds the frame, showBanner loads the picture and registers the touches, and the
 * tap handler opens the link before closing. Closing goes through hide, which also updates the
 * shared current event. Since hide can release the last reference, the handlers hold one of their
 * own while they run.
 */
#include "game/ui/DialogMessage.h"

#include "engine/base/Director.h"
#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "game/bridge/NativeAdapter.h"
#include "game/data/DataGameManager.h"
#include "game/ui/Banner.h"

using engine::Button;

namespace {
constexpr const char* kVerticalFrame = "res/promoly/vertical_frame.png";

// Passes back a dialog only when its picture loaded. The dialog has no parent yet, so the caller
// must add it to the scene.
template <typename Show>
DialogMessage* createVertical(Show show) {
    DialogMessage* dialog = DialogMessage::create(kVerticalFrame);
    return dialog && show(dialog) ? dialog : nullptr;
}
}  // namespace

DialogMessage* DialogMessage::create(const char* frameFile) { return build<DialogMessage>(frameFile, true); }

void DialogMessage::createBtnX() {
    btnX = Button::create("res/promoly/xClose.png");
    btnX->setPosition(board->getContentSize().width - 20, board->getContentSize().height - 10);
    btnX->addTouchEventListener([this](engine::Ref*, Button::TouchEventType type) {
        if (type != Button::TouchEventType::ENDED) return;
        engine::RefPtr<Dialog> keepAlive(this);
        hide();
    });
    // Order 1 keeps the button above the frame and the banner, which is added at -1.
    board->addChild(btnX, 1);
}

void DialogMessage::hide() {
    // Unregistering comes first because removeFromParent may drop the last reference. After that
    // the code touches only the shared event, no member of the dialog.
    engine::Director::getInstance()->getEventDispatcher()->removeEventListener(touchListener.get());
    removeFromParent();
    if (Events* event = DataGameManager::getInstance()->currentEvent.get()) event->isShowing = false;
}

bool DialogMessage::showBanner(const std::string& picture, const std::string& link,
                               const std::function<void()>& onTap) {
    // Loaded before show, so a failure returns with no listener registered.
    banner = Banner::create(picture);
    if (!banner) {
        engine::Log::print("DialogMessage: no banner picture %s", picture.c_str());
        return false;
    }
    show();
    banner->setLink(link);
    banner->setPosition(board->getContentSize().width * 0.5f, board->getContentSize().height * 0.5f);
    // A negative order draws the banner behind the frame picture, whose border then overlaps its
    // edges.
    board->addChild(banner, -1);
    banner->addEvents(onTap);
    return true;
}

bool DialogMessage::showWithBanner(const std::string& picture, const std::string& link) {
    // The link is read from the banner at the tap, so a later setLink takes effect.
    return showBanner(picture, link, [this] {
        engine::RefPtr<Dialog> keepAlive(this);
        NativeAdapter::install(banner->getLink().c_str());
        hide();
    });
}

bool DialogMessage::showWithBannerEvent(const std::string& picture, const std::string& link) {
    return showBanner(picture, link, [this] { onEventBannerTapped(); });
}

void DialogMessage::onEventBannerTapped() {
    engine::RefPtr<Dialog> keepAlive(this);
    NativeAdapter::install(banner->getLink().c_str());
    // Fetched now: the record may have been replaced since the dialog was made.
    Events* event = DataGameManager::getInstance()->currentEvent.get();
    // The link has already been opened by now; without an event only the state change and the
    // closing are skipped.
    if (!event) return;
    // Type 0 gives state 1, while type 3, like any other non-zero type, gives 2.
    event->setState(event->getTypeEvent() != 0 ? 2 : 1);
    hide();
}

DialogMessage* DialogMessage::createVerticalBanner(const std::string& picture, const std::string& link) {
    return createVertical([&](DialogMessage* dialog) { return dialog->showWithBanner(picture, link); });
}

DialogMessage* DialogMessage::createVerticalEvent(const std::string& picture, const std::string& link) {
    return createVertical([&](DialogMessage* dialog) { return dialog->showWithBannerEvent(picture, link); });
}
