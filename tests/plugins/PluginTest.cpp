// The plugin access point, the stand-ins' call records and the launch-order
// record.
#include "tests/plugins/PluginTest.h"

#include <gtest/gtest.h>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "plugins/Plugins.h"
#include "plugins/ads/AdsPlugin.h"
#include "plugins/analytics/AnalyticsPlugin.h"
#include "plugins/desktop/DesktopScript.h"
#include "plugins/facebook/FacebookListener.h"
#include "plugins/push/PushListener.h"

namespace plugintest {

using plugins::Plugins;

// The scene is started after the base SetUp, which resets the process and gives the director its
// view. A scene started earlier would be lost in that reset.
void PluginTest::SetUp() {
    EngineTest::SetUp();
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
}

plugins::DesktopPlatform& PluginTest::desktop() { return Plugins::desktop(); }

namespace {

// Searches depth first and returns the first match, testing a node before its children. A button
// under a hidden parent doesn't count, so a title left on a hidden panel isn't found. The node
// must not be null; overlayButton() checks that for the root.
engine::Button* findButton(engine::Node* node, const std::string& title) {
    auto* button = dynamic_cast<engine::Button*>(node);
    if (button && button->getTitleText() == title && button->isVisibleInTree()) return button;
    for (engine::Node* child : node->getChildren()) {
        if (engine::Button* found = findButton(child, title)) return found;
    }
    return nullptr;
}

}  // namespace

engine::Button* PluginTest::overlayButton(const std::string& title) {
    engine::Node* root = engine::Director::getInstance()->getOverlay();
    return root ? findButton(root, title) : nullptr;
}

// Sends a real touch through the dispatcher at the button's centre in world coordinates, instead
// of calling its callback, so whatever takes touches above it matters. A failed ASSERT leaves only
// this helper, and the calling test runs on.
void PluginTest::tapOverlayButton(const std::string& title) {
    engine::Button* button = overlayButton(title);
    ASSERT_NE(button, nullptr) << "no overlay button " << title;
    const engine::Size size = button->getContentSize();
    const engine::Vec2 centre = button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    tap(centre.x, centre.y);
}

// Gives an empty string when no panel is up, so tests can compare titles without checking for null
// first.
std::string PluginTest::shownTitle() const {
    const plugins::OverlayPanel* panel = overlay().shownPanel();
    return panel ? panel->title : "";
}

namespace {

TEST_F(PluginTest, EveryPluginIsReachedThroughItsStandIn) {
    EXPECT_EQ(&Plugins::ads(), static_cast<plugins::AdsPlugin*>(&desktop().ads()));
    EXPECT_EQ(&Plugins::adMob(), static_cast<plugins::AdMobPlugin*>(&desktop().adMob()));
    EXPECT_EQ(&Plugins::share(), static_cast<plugins::SharePlugin*>(&desktop().share()));
    EXPECT_EQ(&Plugins::facebook(), static_cast<plugins::FacebookPlugin*>(&desktop().facebook()));
    EXPECT_EQ(&Plugins::push(), static_cast<plugins::PushPlugin*>(&desktop().push()));
    EXPECT_EQ(&Plugins::gameServices(), static_cast<plugins::GameServicesPlugin*>(&desktop().gameServices()));
    EXPECT_EQ(&Plugins::analytics(), static_cast<plugins::AnalyticsPlugin*>(&desktop().analytics()));
}

TEST_F(PluginTest, StandInsRecordTheirCallsAndTheLaunchOrder) {
    plugins::FacebookListener facebookListener;
    plugins::PushListener pushListener;
    Plugins::share().init();
    Plugins::share().setFileProviderAuthorities("quorro.studio.mindrung.fileprovider");
    Plugins::analytics().init();
    // The parameters are given as item_id, then a, but are recorded in key order: "a=1
    // item_id=com.example.gift".
    Plugins::analytics().logEvent("open_gift_game", {{"item_id", "com.example.gift"}, {"a", "1"}});
    Plugins::push().init();
    Plugins::push().setListener(&pushListener);
    Plugins::facebook().init();
    Plugins::facebook().setListener(&facebookListener);
    Plugins::ads().init();
    Plugins::adMob().init();
    Plugins::adMob().cache("rewarded");
    Plugins::adMob().show("interestial");
    Plugins::gameServices().init();
    Plugins::gameServices().submitScore("Goldvane", 2000);

    EXPECT_EQ(desktop().inits().lines(), (std::vector<std::string>{"share", "analytics", "push", "facebook",
                                                                   "ads", "adMob", "gameServices"}));
    EXPECT_EQ(
        desktop().share().calls().lines(),
        (std::vector<std::string>{"init", "setFileProviderAuthorities quorro.studio.mindrung.fileprovider"}));
    EXPECT_EQ(desktop().analytics().calls().lines(),
              (std::vector<std::string>{"init", "logEvent open_gift_game a=1 item_id=com.example.gift"}));
    EXPECT_EQ(desktop().push().calls().lines(), (std::vector<std::string>{"init", "setListener"}));
    EXPECT_EQ(desktop().facebook().getListener(), &facebookListener);
    EXPECT_EQ(desktop().ads().calls().lines(), (std::vector<std::string>{"init"}));
    EXPECT_EQ(desktop().adMob().calls().lines(),
              (std::vector<std::string>{"init", "cache rewarded", "show interestial"}));
    EXPECT_EQ(desktop().gameServices().calls().lines(),
              (std::vector<std::string>{"init", "submitScore Goldvane 2000"}));
}

// Changes one thing of each kind first, namely a call record, a listener, a setting and an open
// prompt, so that each check after the reset would fail if its part survived.
TEST_F(PluginTest, ResetForgetsRecordsListenersAndPanels) {
    AdEvents events;
    Plugins::adMob().init();
    Plugins::adMob().setListener(&events);
    desktop().adMob().setAvailability("none");
    Plugins::gameServices().signIn();
    ASSERT_TRUE(overlay().isShowingPanel());

    Plugins::reset();

    EXPECT_TRUE(desktop().inits().lines().empty());
    EXPECT_TRUE(desktop().adMob().calls().lines().empty());
    EXPECT_EQ(desktop().adMob().getListener(), nullptr);
    // The list was set to "none" above, so this shows that the reset brings back a default in
    // which the ad is available.
    EXPECT_TRUE(Plugins::adMob().isAvailable("rewarded"));
    EXPECT_FALSE(desktop().gameServices().isPromptShown());
    // Asks the director directly, since calling overlay() could put a new overlay in place and
    // hide the result.
    EXPECT_EQ(engine::Director::getInstance()->getOverlay(), nullptr);
}

TEST_F(PluginTest, OpenedNotificationReachesThePushListener) {
    struct Opened : plugins::PushListener {
        void onNotificationOpened(const std::string& json) override { texts.push_back(json); }
        std::vector<std::string> texts;
    } listener;
    // With no listener the notification is refused and not saved for later: the listener set below
    // receives only the two opened after it.
    EXPECT_FALSE(desktop().push().openNotification("{}"));
    EXPECT_TRUE(logged("no listener"));

    Plugins::push().setListener(&listener);
    EXPECT_TRUE(desktop().push().openNotification(R"({"notification":{}})"));
    // The script call takes a file path and hands the file's content to the listener. A missing
    // file returns false and delivers nothing, so the count stays at 2.
    EXPECT_TRUE(plugins::DesktopScript::openNotification(fixture("plugins/notification.json")));
    EXPECT_FALSE(plugins::DesktopScript::openNotification(fixture("plugins/missing.json")));
    ASSERT_EQ(listener.texts.size(), 2u);
    EXPECT_EQ(listener.texts[0], R"({"notification":{}})");
    EXPECT_NE(listener.texts[1].find("quesArray"), std::string::npos);
}

}  // namespace
}  // namespace plugintest
