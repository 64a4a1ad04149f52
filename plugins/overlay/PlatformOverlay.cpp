/*
 * Draws the simulated platform's panels and banner above the game. A queue is the shared state:
 * its front entry is the panel on screen and the others wait. present() adds at the back,
 * dismiss() erases by ticket, and both rebuild the view through showFront() only when the front
 * entry changes. Tapping a button just runs its action, so a panel stays until its ticket is
 * dismissed. Every change ends in refreshVisibility(), which derives what is drawn from the queue
 * and the banner's own flag.
 */
#include "plugins/overlay/PlatformOverlay.h"

#include <algorithm>

#include "engine/base/Director.h"
#include "engine/base/LayerColor.h"
#include "engine/platform/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

namespace plugins {

namespace {

// Large, high-contrast text: the panels must be readable at a glance on a
// phone-sized window.
constexpr float kPanelWidth = 620;
constexpr float kTextWidth = 560;
constexpr float kTitleSize = 44;
constexpr float kTextSize = 32;
constexpr float kButtonTitleSize = 34;
constexpr float kButtonWidth = 520;
constexpr float kButtonHeight = 88;
// Distance from one button's centre to the next: 108 less the height of 88 leaves a gap of 20.
constexpr float kButtonPitch = 108;
constexpr float kMargin = 36;
constexpr float kBannerHeight = 90;

constexpr engine::Color4B kBackdropColor(0, 0, 0, 170);
constexpr engine::Color4B kPanelColor(24, 30, 44, 255);
constexpr engine::Color4B kPrimaryButtonColor(30, 104, 214, 255);
constexpr engine::Color4B kButtonColor(78, 86, 104, 255);
constexpr engine::Color4B kBannerColor(250, 204, 60, 255);
constexpr engine::Color3B kTitleColor(255, 255, 255);
constexpr engine::Color3B kTextColor(222, 228, 238);
constexpr engine::Color3B kBannerTextColor(24, 24, 24);

// The backdrop lies over the banner, so a panel dims the banner along with the game, but under the
// panel, whose buttons must stay reachable.
enum ZOrder { kBannerZ = 0, kBackdropZ = 1, kPanelZ = 2 };

engine::Label* makeLabel(const std::string& text, float size, const engine::Color3B& color) {
    engine::Label* label = engine::Label::createWithSystemFont(text, "", size);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setMaxLineWidth(kTextWidth);
    label->setColor(color);
    return label;
}

}  // namespace

PlatformOverlay* PlatformOverlay::create() { return engine::createAutoreleased<PlatformOverlay>(); }

bool PlatformOverlay::init() {
    if (!Layer::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // Children are placed from (0, 0) as the corner of the visible area, so the layer itself
    // carries the offset of that area.
    setPosition(engine::Director::getInstance()->getVisibleOrigin());

    banner_ = engine::LayerColor::create(kBannerColor, visible.width, kBannerHeight);
    engine::Label* bannerText = makeLabel("Ad banner", kTextSize, kBannerTextColor);
    bannerText->setPosition(visible.width / 2, kBannerHeight / 2);
    banner_->addChild(bannerText);
    banner_->setVisible(false);
    addChild(banner_, kBannerZ);

    backdrop_ = engine::LayerColor::create(kBackdropColor, visible.width, visible.height);
    addChild(backdrop_, kBackdropZ);
    blocker_ = engine::EventListenerTouchOneByOne::create();
    blocker_->setSwallowTouches(true);
    // Returning true claims the touch, and swallowing then keeps it from the game; false lets it
    // pass.
    blocker_->onTouchBegan = [this](engine::Touch*, engine::Event*) {
        return isShowingPanel() && isVisibleInTree();
    };
    // The listener hangs on the backdrop, not on this layer, so its turn follows the backdrop's
    // place below the panel's buttons.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        blocker_.get(), backdrop_);
    refreshVisibility();
    return true;
}

// Tickets count up from 1 and are not reused, so a late dismiss() of an old ticket cannot hit a
// newer panel.
int PlatformOverlay::present(const OverlayPanel& panel) {
    const int ticket = nextTicket_++;
    queue_.push_back({ticket, panel});
    // A size of 1 means nothing was on screen before; otherwise the front panel stays as it is.
    if (queue_.size() == 1) showFront();
    return ticket;
}

void PlatformOverlay::dismiss(int ticket) {
    auto found =
        std::find_if(queue_.begin(), queue_.end(), [ticket](const Entry& e) { return e.ticket == ticket; });
    if (found == queue_.end()) return;
    // Must be worked out before erase(), which invalidates the iterator. With tickets 1, 2, 3,
    // dismissing 2 leaves 1 on screen; dismissing 1 next brings up 3.
    const bool wasShown = found == queue_.begin();
    queue_.erase(found);
    if (wasShown) showFront();
}

// The pointer leads into the queue; do not keep it across a dismiss().
const OverlayPanel* PlatformOverlay::shownPanel() const {
    return queue_.empty() ? nullptr : &queue_.front().panel;
}

void PlatformOverlay::setBannerVisible(bool visible) {
    banner_->setVisible(visible);
    refreshVisibility();
}

bool PlatformOverlay::isBannerVisible() const { return banner_->isVisible(); }

void PlatformOverlay::showFront() {
    if (panel_) {
        panel_->removeFromParent();
        panel_ = nullptr;
    }
    if (!queue_.empty()) buildPanel(queue_.front().panel);
    refreshVisibility();
}

// The panel grows to fit its text: buttons stacked at the bottom, the text
// above them and the title on top, centred on the screen.
void PlatformOverlay::buildPanel(const OverlayPanel& panel) {
    if (panel.choices.size() > OverlayPanel::kMaxChoices) {
        engine::Log::print("PlatformOverlay: panel \"%s\" has %zu buttons; only the first %zu are shown",
                           panel.title.c_str(), panel.choices.size(), OverlayPanel::kMaxChoices);
    }
    const size_t buttons = std::min(panel.choices.size(), OverlayPanel::kMaxChoices);
    engine::Label* title = makeLabel(panel.title, kTitleSize, kTitleColor);
    engine::Label* text = panel.text.empty() ? nullptr : makeLabel(panel.text, kTextSize, kTextColor);
    const float textHeight = text ? text->getContentSize().height + kMargin : 0;
    const float buttonsHeight = static_cast<float>(buttons) * kButtonPitch;
    // Two buttons, a text 64 high and a title 50 high give 36 + 216 + (64 + 36) + 50 + 36 = 438.
    const float height = kMargin + buttonsHeight + textHeight + title->getContentSize().height + kMargin;

    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    panel_ = engine::LayerColor::create(kPanelColor, kPanelWidth, height);
    panel_->setPosition((visible.width - kPanelWidth) / 2, (visible.height - height) / 2);
    addChild(panel_, kPanelZ);

    title->setAnchorPoint(engine::Vec2(0.5f, 1));
    title->setPosition(kPanelWidth / 2, height - kMargin);
    panel_->addChild(title);
    if (text) {
        text->setAnchorPoint(engine::Vec2(0.5f, 1));
        // The anchor is the text's top edge, placed half a margin (18) below the title; the other
        // half separates it from the button rows.
        text->setPosition(kPanelWidth / 2, kMargin + buttonsHeight + textHeight - kMargin / 2);
        panel_->addChild(text);
    }
    for (size_t i = 0; i < buttons; ++i) {
        // The first choice is the one the platform offers first; it stands out.
        engine::Node* button = makeButton(panel.choices[i], i == 0 ? kPrimaryButtonColor : kButtonColor);
        // Rows count from the bottom, so of three choices the first gets row 2, centred at 36 +
        // 216 + 44 = 296.
        const float row = static_cast<float>(buttons - 1 - i);
        button->setPosition(kPanelWidth / 2, kMargin + row * kButtonPitch + kButtonHeight / 2);
        panel_->addChild(button);
    }
}

// A Button without images has no size of its own: it is sized here before its
// title is set, so the title lands in its centre, and a plain rectangle behind
// the title makes it look like a button.
engine::Node* PlatformOverlay::makeButton(const OverlayPanel::Choice& choice, const engine::Color4B& color) {
    engine::Button* button = engine::Button::create();
    button->setContentSize(engine::Size(kButtonWidth, kButtonHeight));
    button->addChild(engine::LayerColor::create(color, kButtonWidth, kButtonHeight), -1);
    button->setTitleText(choice.title);
    button->setTitleFontSize(kButtonTitleSize);
    button->setTitleColor(kTitleColor);
    // The handler owns a copy, because an action that dismisses its panel erases the queue entry
    // `choice` refers to.
    const std::function<void()> action = choice.action;
    button->addTouchEventListener([action](engine::Ref*, engine::Button::TouchEventType type) {
        // Calling an empty std::function would throw, so a choice without an action does nothing.
        if (type == engine::Button::TouchEventType::ENDED && action) action();
    });
    return button;
}

void PlatformOverlay::refreshVisibility() {
    backdrop_->setVisible(isShowingPanel());
    setVisible(isShowingPanel() || banner_->isVisible());
}

}  // namespace plugins
