// The settings dialog of the main menu: the sound switch, the theme row, the
// slide-in and the rebuilt menu, and the themed pictures of every screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/Scene.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Sprite.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/HelloWorld.h"
#include "game/data/DataGameManager.h"
#include "game/data/StoreKeys.h"
#include "game/round/MainGame.h"
#include "game/ui/DialogSetting.h"
#include "game/ui/SwitchButton.h"
#include "plugins/Plugins.h"
#include "plugins/desktop/DesktopPlatform.h"
#include "tests/support/GameTest.h"

using engine::Director;
using engine::UserDefault;
using engine::Vec2;

namespace {

// Ends in a slash because it is used both as a prefix to match and as the start of a full path:
// with "batdau.png" added it names the Christmas start button.
constexpr const char* kChristmas = "res/Theme_Christmast/";

// The dialog belongs to the menu, and closing it builds a new menu with a new dialog. Tests must
// therefore fetch both again after a close and not go on with the old pointers. What has to
// outlast the dialog is held elsewhere: the sound state and the theme in DataGameManager, the
// theme also in UserDefault. Pictures are chosen when a screen is built, so a new theme shows on
// screens built after the choice.
class SettingsTest : public testsupport::GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // An interstitial panel would cover the menu and take the taps.
        plugins::Plugins::desktop().adMob().setAvailability("none");
    }

    // Runs a new menu and opens its settings dialog with the board slid in.
    DialogSetting* openSettings() {
        Director::getInstance()->runWithScene(HelloWorld::createScene(false));
        frames(1);
        HelloWorld* menu = runningLayer<HelloWorld>();
        // Null tells the caller that the running scene holds no menu. The tests check the result
        // before they use it.
        if (!menu) return nullptr;
        tapNode(menu->btnSetting);
        // Gives the board time to slide in; before that its buttons are still moving.
        advance(1.1);
        return menu->dialogSetting;
    }

    // Closes the dialog and waits for the rebuilt menu; returns its dialog.
    DialogSetting* closeAndReopen(DialogSetting* dialog) {
        tapNode(dialog->getBtnX());
        // The menu is replaced after the tap, so the lookup below has to wait for it. From here on
        // the dialog passed in must not be used.
        settle();
        HelloWorld* menu = runningLayer<HelloWorld>();
        if (!menu) return nullptr;
        tapNode(menu->btnSetting);
        advance(1.1);
        return menu->dialogSetting;
    }

    static Vec2 onBoard(const DialogSetting* dialog, float x, float y) {
        return dialog->getBoard()->convertToWorldSpace(Vec2(x, y));
    }

    static Vec2 worldCentre(const engine::Node* node) {
        const engine::Rect box = node->getBoundingBox();
        return node->getParent()->convertToWorldSpace(Vec2(box.getMidX(), box.getMidY()));
    }

    // The theme button whose picture is `image`, on the dialog's board.
    engine::Node* themeButton(const char* image) const {
        return find([image](const engine::Node* node) { return node->describeImage() == image; });
    }

    // Counts the entries of the audio history that match the whole line, value included, so
    // "setEffectsVolume 0" doesn't count a call with 100.
    static size_t volumeCalls(const std::string& line) {
        size_t count = 0;
        // The comparison yields true or false, which adds 1 or 0.
        for (const auto& entry : engine::AudioEngine::history()) count += entry == line;
        return count;
    }

    // Every picture of the running scene that has a Christmas version must use it.
    std::vector<std::string> defaultThemedPictures() const {
        // Holds the default paths of the pictures that exist in both themes. A picture left out
        // here is never reported, so a newly themed one has to be added. Matching is on the full
        // path, so the Christmas copy of the same file isn't caught.
        static const std::set<std::string> themed = {"res/background.png",
                                                     "res/huyhieu.png",
                                                     "res/batdau.png",
                                                     "res/batdau_click.png",
                                                     "res/xephang.png",
                                                     "res/xephang_click.png",
                                                     "res/dautruong.png",
                                                     "res/dautruong_click.png",
                                                     "res/btn_category.png",
                                                     "res/btn_category_click.png",
                                                     "res/mystery_box.png",
                                                     "res/moregame.png",
                                                     "res/setting.png",
                                                     "res/setting_click.png",
                                                     "res/share.png",
                                                     "res/thongbao.png",
                                                     "res/setting_dialog.png",
                                                     "res/framebutton.png",
                                                     "res/framebutton_click.png",
                                                     "res/sound.png",
                                                     "res/mute.png",
                                                     "res/help_1.png",
                                                     "res/help_2.png",
                                                     "res/help_3.png",
                                                     "res/help_4.png",
                                                     "res/help_5.png",
                                                     "res/help_1_disable.png",
                                                     "res/help_2_disable.png",
                                                     "res/help_3_disable.png",
                                                     "res/help_4_disable.png",
                                                     "res/help_5_disable.png"};
        std::vector<std::string> wrong;
        for (const auto& entry : listing()) {
            if (themed.count(entry.image)) wrong.push_back(entry.image);
        }
        // Returns the paths and not a count, so that a failed comparison with an empty list prints
        // which pictures are wrong.
        return wrong;
    }
};

// Positions are measured from the top of the board, so they follow the height of its picture. The
// theme row starts at (300, height - 410) and the mark sits 75 to the right and 80 below that,
// which gives (375, height - 490) for the first theme.
TEST_F(SettingsTest, FirstOpeningShowsSoundOnAndTheDefaultThemeMarked) {
    DialogSetting* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(dialog->isShown());
    const engine::Size board = dialog->getBoard()->getContentSize();
    SwitchButton* sound = dialog->getSoundSwitch();
    ASSERT_NE(sound, nullptr);
    EXPECT_TRUE(sound->isOn);
    // The off picture is a separate sprite that is shown or hidden, so both it and isOn are
    // checked: they have to agree.
    EXPECT_FALSE(sound->offSprite->isVisible());
    EXPECT_EQ(sound->getFileName(), "res/sound.png");
    EXPECT_EQ(sound->getPosition(), Vec2(board.width * 0.5f, board.height - 230));
    EXPECT_EQ(dialog->themeX, 300);
    EXPECT_EQ(dialog->themeY, static_cast<int>(board.height - 410));
    EXPECT_EQ(dialog->checkMark->getFileName(), "res/ok.png");
    EXPECT_EQ(dialog->checkMark->getPosition(), Vec2(375, board.height - 490));
    EXPECT_EQ(dialog->checkMark->getLocalZOrder(), 1);
    for (const char* title : {"Sound", "Theme"}) {
        EXPECT_NE(find([title](const engine::Node* n) { return n->describeText() == title; }), nullptr)
            << title;
    }
}

TEST_F(SettingsTest, BoardSlidesInFromOffTheLeftEdgeAndOvershootsBeforeSettling) {
    Director::getInstance()->runWithScene(HelloWorld::createScene(false));
    frames(1);
    HelloWorld* menu = runningLayer<HelloWorld>();
    DialogSetting* dialog = menu->dialogSetting;
    EXPECT_EQ(dialog->getBoard()->getPosition(), Vec2(-360, 640));
    tapNode(menu->btnSetting);
    // Starts below the board's own starting x of -360, so that the first frame already replaces
    // it.
    float furthest = -1000;
    // The position is sampled on each of the 66 frames, 1.1 seconds at 60 frames a second, because
    // the overshoot is gone again by the end.
    for (int frame = 0; frame < 66; ++frame) {
        frames(1);
        furthest = std::max(furthest, dialog->getBoard()->getPositionX());
    }
    // The resting place is 360. The extra half unit keeps a rounding error from passing as an
    // overshoot.
    EXPECT_GT(furthest, 360.5f);
    EXPECT_EQ(dialog->getBoard()->getPosition(), Vec2(360, 640));
}

// Off means both volumes at 0; on means 100 for effects and 80 for music, so the two must not be
// set to one common value. The state is kept in DataGameManager, from which the dialog of the
// rebuilt menu takes its first position.
TEST_F(SettingsTest, SoundSwitchSetsTheVolumesAndItsStateOutlivesTheDialog) {
    DialogSetting* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    tapNode(dialog->getSoundSwitch());
    EXPECT_FALSE(dialog->getSoundSwitch()->isOn);
    EXPECT_TRUE(dialog->getSoundSwitch()->offSprite->isVisible());
    EXPECT_FALSE(DataGameManager::getInstance()->isSoundOn);
    EXPECT_EQ(engine::AudioEngine::getEffectsVolume(), 0);
    EXPECT_EQ(engine::AudioEngine::getBackgroundMusicVolume(), 0);

    // The old dialog goes with its menu, so the pointer is replaced by the new one before anything
    // else is checked.
    dialog = closeAndReopen(dialog);
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(dialog->getSoundSwitch()->isOn);
    EXPECT_TRUE(dialog->getSoundSwitch()->offSprite->isVisible());
    EXPECT_EQ(engine::AudioEngine::getEffectsVolume(), 0);
    // Building the dialog sets no volume; only touches do.
    EXPECT_EQ(volumeCalls("setEffectsVolume 0"), 1u);

    tapNode(dialog->getSoundSwitch());
    EXPECT_TRUE(dialog->getSoundSwitch()->isOn);
    EXPECT_TRUE(DataGameManager::getInstance()->isSoundOn);
    EXPECT_EQ(engine::AudioEngine::getEffectsVolume(), 100);
    EXPECT_EQ(engine::AudioEngine::getBackgroundMusicVolume(), 80);
}

// What counts is where the touch begins: sliding off before the release still toggles, sliding on
// from elsewhere doesn't. A cancelled touch and a hidden switch change nothing.
TEST_F(SettingsTest, SwitchTogglesOnATouchThatBeganOnItWhereverItEnds) {
    struct Case {
        const char* name;
        bool startsOn;
        bool hidden;
        // Receives two points: on is the switch's position (360, 640), off is a point well away
        // from it, (100, 100).
        std::function<void(const Vec2& on, const Vec2& off)> touch;
        bool toggles;
    };
    const std::vector<Case> cases = {
        {"tap", true, false, [this](const Vec2& on, const Vec2&) { tap(on.x, on.y); }, true},
        {"ends elsewhere", true, false,
         [this](const Vec2& on, const Vec2& off) {
             down(on.x, on.y);
             move(off.x, off.y);
             up(off.x, off.y);
         },
         true},
        {"starts elsewhere", true, false,
         [this](const Vec2& on, const Vec2& off) {
             down(off.x, off.y);
             move(on.x, on.y);
             up(on.x, on.y);
         },
         false},
        {"cancelled", true, false,
         [this](const Vec2& on, const Vec2&) {
             down(on.x, on.y);
             cancel();
         },
         false},
        {"hidden", true, true, [this](const Vec2& on, const Vec2&) { tap(on.x, on.y); }, false},
    };
    // Each case gets its own scene and its own switch, so the switch starts on and the two
    // counters start at zero.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Scene* scene = engine::Scene::create();
        Director::getInstance()->runWithScene(scene);
        SwitchButton* sound = SwitchButton::create("res/sound.png", "res/mute.png");
        ASSERT_NE(sound, nullptr);
        sound->setPosition(360, 640);
        scene->addChild(sound);
        sound->setVisible(!c.hidden);
        int ons = 0;
        int offs = 0;
        sound->callbackOn = [&ons] { ++ons; };
        sound->callbackOff = [&offs] { ++offs; };
        frames(1);
        c.touch(Vec2(360, 640), Vec2(100, 100));
        // A new switch is on, so after one toggle it must be off, and without a toggle still on.
        EXPECT_EQ(sound->isOn, !c.toggles);
        EXPECT_EQ(offs, c.toggles ? 1 : 0);
        // No case touches the switch twice, so the callback for turning on must not run. A call
        // here would mean that a touch toggled it back or that the wrong callback was used.
        EXPECT_EQ(ons, 0);
    }
    // The touches above that start on the switch begin at (360, 640), and the log carries that
    // point with six decimals, as %f prints it.
    EXPECT_TRUE(logged("aaaaaaaaa 360.000000 640.000000 and "));
}

// The two pictures are not equally necessary. Without the on picture create() returns null, so
// callers have to check for it; without the off picture there is still a switch.
TEST_F(SettingsTest, SwitchWithoutItsOnPictureIsNotMade) {
    EXPECT_EQ(SwitchButton::create("res/no-such-switch.png", "res/mute.png"), nullptr);
    SwitchButton* noOff = SwitchButton::create("res/sound.png", "res/no-such-mute.png");
    ASSERT_NE(noOff, nullptr);
    // Calls the handler directly. It must still change isOn when there is no off picture to show.
    noOff->onPressStateChangedToOff();
    EXPECT_FALSE(noOff->isOn);
}

// Follows the choice through its three stages: the tap stores the theme and moves the mark at
// once, closing the dialog rebuilds the menu with the new pictures, and a fresh DataGameManager
// reads the theme back from UserDefault.
TEST_F(SettingsTest, ChristmasThemeRebuildsTheMenuAndSurvivesARestart) {
    DialogSetting* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    // Kept as a number because this dialog is gone by the time the mark of the later one is
    // compared with it.
    const float markY = dialog->checkMark->getPositionY();
    tapNode(themeButton("res/theme/noel.png"));
    EXPECT_EQ(DataGameManager::getInstance()->getIdTheme(), 1);
    // The fallback is 0, so a key that was never written can't pass for the Christmas theme.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(StoreKeys::kIdTheme, 0), 1);
    // The second theme's mark is in the same row, 225 to the right of the first: 375 + 225 = 600.
    EXPECT_EQ(dialog->checkMark->getPosition(), Vec2(600, markY));
    // Nothing built before the choice changes.
    EXPECT_EQ(runningLayer<HelloWorld>()->btnStart->describeImage(), "res/batdau.png");

    tapNode(dialog->getBtnX());
    settle();
    HelloWorld* menu = runningLayer<HelloWorld>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->btnStart->describeImage(), std::string(kChristmas) + "batdau.png");
    EXPECT_EQ(defaultThemedPictures(), std::vector<std::string>{});

    // Stands in for a restart. The instance in memory is dropped, so the 1 checked below can only
    // come from the stored value that initData() loads.
    DataGameManager::destroyInstance();
    DataGameManager::getInstance()->initData();
    EXPECT_EQ(DataGameManager::getInstance()->getIdTheme(), 1);
    dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(runningLayer<HelloWorld>()->btnStart->describeImage(), std::string(kChristmas) + "batdau.png");
    EXPECT_EQ(dialog->checkMark->getPosition(), Vec2(600, markY));
    EXPECT_EQ(dialog->getSoundSwitch()->getFileName(), std::string(kChristmas) + "sound.png");
}

// Choosing the current theme again is not skipped: it is written to the store like a change, while
// the mark stays where it is.
TEST_F(SettingsTest, TappingTheChosenThemeStoresItAgainAndMovesNothing) {
    DialogSetting* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    const Vec2 mark = dialog->checkMark->getPosition();
    tapNode(themeButton("res/theme/orginal.png"));
    EXPECT_EQ(dialog->checkMark->getPosition(), mark);
    // The fallback of -1 proves that the key was written. With a fallback of 0 the check would
    // pass even if the tap had stored nothing.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(StoreKeys::kIdTheme, -1), 0);
    EXPECT_EQ(DataGameManager::getInstance()->getIdTheme(), 0);
}

// Building a menu raises the stored count of openings by one, so the count shows how many menus
// were built. The second hide() must find the dialog already closed, or a second menu would follow
// the first.
TEST_F(SettingsTest, ClosingTwiceBuildsOneMenu) {
    DialogSetting* dialog = openSettings();
    ASSERT_NE(dialog, nullptr);
    // Read after the settings are open, so the menu that holds them is already counted.
    const int opened = UserDefault::getInstance()->getIntegerForKey(StoreKeys::kCountOpen, 0);
    dialog->hide();
    dialog->hide();
    // Checked before settle(): the new menu is built within hide() itself, not later when the
    // scenes change.
    EXPECT_EQ(UserDefault::getInstance()->getIntegerForKey(StoreKeys::kCountOpen, 0), opened + 1);
    settle();
    EXPECT_NE(runningLayer<HelloWorld>()->dialogSetting, dialog);
}

TEST_F(SettingsTest, EveryScreenUsesTheChristmasPicturesInTheChristmasTheme) {
    struct Case {
        const char* name;
        std::function<void()> open;
    };
    const std::vector<Case> cases = {
        {"menu", [this] { Director::getInstance()->runWithScene(HelloWorld::createScene(false)); }},
        {"settings", [this] { openSettings(); }},
        {"round", [] { Director::getInstance()->runWithScene(MainGame::createScene()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the screen is opened, since pictures are picked while it is being built. The
        // field is written directly, so the dialog plays no part here.
        DataGameManager::getInstance()->idTheme = 1;
        c.open();
        frames(1);
        EXPECT_EQ(defaultThemedPictures(), std::vector<std::string>{});
        // The check above would also pass on a screen with no pictures at all, so at least one
        // Christmas picture has to be found. rfind with position 0 matches only at the start,
        // which makes it a test for the prefix.
        EXPECT_NE(find([](const engine::Node* n) { return n->describeImage().rfind(kChristmas, 0) == 0; }),
                  nullptr);
    }
}

}  // namespace
