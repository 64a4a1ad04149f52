#pragma once

#include <deque>

#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/Layer.h"
#include "engine/platform/RefPtr.h"
#include "plugins/overlay/OverlayPanel.h"

namespace engine {
class LayerColor;
}

namespace plugins {

// The simulated platform drawn above the game (the Director's overlay): the ad,
// share, sign-in and leaderboard panels of the desktop stand-ins, and the ad
// banner strip at the bottom.
// - One panel at a time. A panel presented while another is shown waits in
//   line and comes up when the ones before it are dismissed, so no request
//   loses its outcome.
// - While a panel is shown a dimmed backdrop swallows every touch that misses
//   the panel's buttons: the game beneath gets nothing.
// - With no panel the overlay takes no touch; with no banner either it draws
//   nothing. The banner strip has no buttons and takes no touch.
class PlatformOverlay : public engine::Layer {
public:
    [[nodiscard]] static PlatformOverlay* create();
    [[nodiscard]] bool init() override;
    [[nodiscard]] const char* getClassName() const override { return "PlatformOverlay"; }

    // Shows the panel now or after those before it; returns its ticket.
    int present(const OverlayPanel& panel);
    // Takes the panel away, shown or waiting, and brings up the next one;
    // an unknown ticket is ignored.
    void dismiss(int ticket);
    [[nodiscard]] bool isShowingPanel() const { return !queue_.empty(); }
    // The panel on screen, or nullptr.
    [[nodiscard]] const OverlayPanel* shownPanel() const;
    [[nodiscard]] size_t waitingPanels() const { return queue_.empty() ? 0 : queue_.size() - 1; }

    void setBannerVisible(bool visible);
    [[nodiscard]] bool isBannerVisible() const;

private:
    struct Entry {
        int ticket;
        OverlayPanel panel;
    };

    void showFront();
    void buildPanel(const OverlayPanel& panel);
    engine::Node* makeButton(const OverlayPanel::Choice& choice, const engine::Color4B& color);
    void refreshVisibility();

    std::deque<Entry> queue_;
    engine::LayerColor* backdrop_ = nullptr;
    engine::LayerColor* panel_ = nullptr;
    engine::LayerColor* banner_ = nullptr;
    engine::RefPtr<engine::EventListenerTouchOneByOne> blocker_;
    int nextTicket_ = 1;
};

}  // namespace plugins
