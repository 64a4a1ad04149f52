// The simulated-platform overlay: touches, queueing and visibility.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>

#include "engine/base/Director.h"
#include "engine/base/LayerColor.h"
#include "engine/media/Image.h"
#include "engine/media/Screenshot.h"
#include "engine/ui/Button.h"
#include "plugins/Plugins.h"
#include "tests/plugins/PluginTest.h"

namespace plugintest {
namespace {

using plugins::OverlayPanel;
using Type = engine::Button::TouchEventType;

// Places a button in the game scene under the overlay, so a test can tell whether a touch reached
// the game or was held back. gameTaps counts touches that got through, and chosen lists the panels
// whose OK was tapped, in order.
class PluginOverlayTest : public PluginTest {
protected:
    void SetUp() override {
        PluginTest::SetUp();
        // A game button near the bottom of the screen, below the panels, so only
        // the dimmed backdrop covers it.
        gameButton = engine::Button::create("render/white64.png");
        gameButton->setScale(2);
        gameButton->setPosition(360, 160);
        // Only ENDED is counted, so one tap, which sends a press and a release, adds one.
        gameButton->addTouchEventListener([this](engine::Ref*, Type type) {
            if (type == Type::ENDED) ++gameTaps;
        });
        engine::Director::getInstance()->getRunningScene()->addChild(gameButton);
    }

    OverlayPanel panel(const std::string& title) {
        // The title is captured by value because the callback runs later, when the caller's string
        // may be gone.
        return {title, "text", {{"OK", [this, title] { chosen.push_back(title); }}}};
    }

    engine::Button* gameButton = nullptr;
    int gameTaps = 0;
    std::vector<std::string> chosen;
};

// The same tap is made with the panel up and with it gone. While it is up, the tap lands on the
// backdrop, so neither the game button nor OK reacts. Dismissing by ticket hides the overlay, and
// the tap then counts.
TEST_F(PluginOverlayTest, ShownPanelSwallowsTouchesAndHiddenOneLetsThemThrough) {
    const int ticket = overlay().present(panel("First"));
    tap(360, 160);
    EXPECT_EQ(gameTaps, 0);
    EXPECT_TRUE(chosen.empty());

    overlay().dismiss(ticket);
    EXPECT_FALSE(overlay().isVisible());
    tap(360, 160);
    EXPECT_EQ(gameTaps, 1);

    // The banner strip lies over the button's lower half and takes no touch.
    overlay().setBannerVisible(true);
    tap(360, 110);
    EXPECT_EQ(gameTaps, 2);
}

// A ticket stands for one panel, wherever it is in the line. Dismissing the third takes it out
// while it waits, and an unknown number such as 12345 changes nothing. Each remaining panel has
// its OK tapped and is then dismissed by its own ticket, which leaves the next one showing.
TEST_F(PluginOverlayTest, PanelsWaitInLineAndCanBeWithdrawn) {
    const int first = overlay().present(panel("First"));
    const int second = overlay().present(panel("Second"));
    const int third = overlay().present(panel("Third"));
    EXPECT_EQ(shownTitle(), "First");
    EXPECT_EQ(overlay().waitingPanels(), 2u);

    overlay().dismiss(third);
    overlay().dismiss(12345);
    tapOverlayButton("OK");
    overlay().dismiss(first);
    EXPECT_EQ(shownTitle(), "Second");
    tapOverlayButton("OK");
    overlay().dismiss(second);
    EXPECT_FALSE(overlay().isShowingPanel());
    EXPECT_EQ(chosen, (std::vector<std::string>{"First", "Second"}));
}

TEST_F(PluginOverlayTest, StandInsShareTheOverlayInTurn) {
    plugins::Plugins::adMob().show("rewarded");
    plugins::Plugins::share().nativeShare({"Hello", "Quorro Mindrung", "", ""});
    EXPECT_EQ(shownTitle(), "Rewarded ad");
    tapOverlayButton("Close");
    EXPECT_EQ(shownTitle(), "Share");
    tapOverlayButton("Cancel");
    EXPECT_FALSE(overlay().isShowingPanel());
}

TEST_F(PluginOverlayTest, ExtraButtonsAreLoggedAndLeftOut) {
    // Only the first three buttons are kept. They have no callbacks, so tapping "A" runs nothing
    // and the panel stays up: a tap alone doesn't close it.
    OverlayPanel crowded{"Crowded", "", {{"A", nullptr}, {"B", nullptr}, {"C", nullptr}, {"D", nullptr}}};
    overlay().present(crowded);
    EXPECT_TRUE(logged("has 4 buttons"));
    EXPECT_NE(overlayButton("C"), nullptr);
    EXPECT_EQ(overlayButton("D"), nullptr);
    tapOverlayButton("A");
    EXPECT_TRUE(overlay().isShowingPanel());
}

// The reset discards the old overlay with its panel. The next overlay() call gives an empty one
// that is also installed in the director, otherwise it would not be drawn or touched.
TEST_F(PluginOverlayTest, DirectorResetGetsAFreshOverlay) {
    overlay().present(panel("First"));
    engine::Director::getInstance()->reset();
    EXPECT_FALSE(overlay().isShowingPanel());
    EXPECT_EQ(engine::Director::getInstance()->getOverlay(), &overlay());
}

// The frame as the player sees it, sampled: the backdrop dims the game, the
// panel and its buttons sit on top, the banner strip is at the bottom, and a
// hidden overlay leaves the game untouched.
TEST_F(PluginOverlayTest, FrameShowsThePanelOverTheDimmedGame) {
    const engine::Color4B grey(200, 200, 200, 255);
    engine::Director::getInstance()->getRunningScene()->addChild(engine::LayerColor::create(grey), -1);
    plugins::Plugins::adMob().show("banner");
    plugins::Plugins::adMob().show("rewarded");
    engine::Button* watch = overlayButton("Watch to the end");
    ASSERT_NE(watch, nullptr);
    const engine::Vec2 buttonEdge = watch->convertToWorldSpace(engine::Vec2(8, 8));

    engine::RefPtr<engine::Image> frame = engine::Screenshot::capture(720, 1280);
    ASSERT_NE(frame.get(), nullptr);
    auto at = [&frame](float x, float y) {
        return frame->getPixel(static_cast<int>(x), frame->getHeight() - 1 - static_cast<int>(y));
    };
    auto expectAt = [&at](float x, float y, const engine::Color4B& expected, int tolerance = 0) {
        const engine::Color4B got = at(x, y);
        const auto close = [tolerance](uint8_t a, uint8_t b) { return std::abs(a - b) <= tolerance; };
        EXPECT_TRUE(close(got.r, expected.r) && close(got.g, expected.g) && close(got.b, expected.b))
            << "at (" << x << ", " << y << "): " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    };
    // The backdrop is blended over the game by SDL, whose rounding differs by
    // one between CPUs (67 on arm64); the panel and its button are drawn opaque.
    const engine::Color4B dimmedGrey(66, 66, 66, 255);
    expectAt(700, 1200, dimmedGrey, 1);
    expectAt(600, 300, dimmedGrey, 1);
    expectAt(60, 640, engine::Color4B(24, 30, 44, 255));  // the panel's left margin
    expectAt(buttonEdge.x, buttonEdge.y, engine::Color4B(30, 104, 214, 255));

    tapOverlayButton("Close");
    frame = engine::Screenshot::capture(720, 1280);
    expectAt(360, 640, grey);
    expectAt(30, 30, engine::Color4B(250, 204, 60, 255));  // the banner alone, not dimmed

    plugins::Plugins::adMob().hide("banner");
    frame = engine::Screenshot::capture(720, 1280);
    expectAt(30, 30, grey);
}

}  // namespace
}  // namespace plugintest
