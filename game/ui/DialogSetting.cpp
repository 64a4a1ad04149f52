/*
 * Lays out the settings panel and applies its choices at once. initRenderer builds the sound row
 * and the theme row on a board parked outside the screen, and show slides that board to the
 * centre. The sound switch reports through callbacks that set the volumes and the shared isSoundOn
 * flag, while a theme button stores its number and moves the tick. Nothing already on screen is
 * redrawn for a new theme, so hide replaces the whole scene instead of just removing the panel.
 */
#include "game/ui/DialogSetting.h"

#include "engine/base/EaseBackOut.h"
#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/MoveTo.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Sprite.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/app/HelloWorld.h"
#include "game/data/DataGameManager.h"
#include "game/data/StoreKeys.h"
#include "game/ui/SceneFade.h"
#include "game/ui/SwitchButton.h"
#include "game/ui/Theme.h"

using engine::Button;
using engine::Vec2;

namespace {
constexpr float kSlideSeconds = 1.0f;
constexpr int kThemeSpacing = 225;
}  // namespace

DialogSetting* DialogSetting::create(const char* boardFile) { return build<DialogSetting>(boardFile, true); }

DialogSetting::~DialogSetting() = default;

void DialogSetting::initRenderer(const char* boardFile) {
    Dialog::initRenderer(boardFile);
    board->setPosition(boardStart());
    const engine::Size size = board->getContentSize();
    addTitle("Sound", size.height - 230);
    addSoundSwitch();
    if (engine::Sprite* line = engine::Sprite::create("res/setting_line.png")) {
        line->setPosition(size.width * 0.5f, size.height - 290);
        board->addChild(line);
    }
    initTheme();
}

Vec2 DialogSetting::boardStart() const {
    // The board's centre waits half a dialog width beyond the left edge: a width of 720 gives x =
    // -360, so a board no wider than the dialog is fully out of sight.
    return Vec2(-0.5f * getContentSize().width, 0.5f * getContentSize().height);
}

void DialogSetting::addTitle(const char* text, float y) {
    engine::Label* label = engine::Label::createWithTTF(text, "fonts/TCCB.TTF", 40);
    label->setAlignment(engine::TextHAlignment::CENTER);
    label->setPosition(board->getContentSize().width * 0.5f - 240, y);
    board->addChild(label);
}

void DialogSetting::addSoundSwitch() {
    const engine::Size size = board->getContentSize();
    soundSwitch =
        SwitchButton::create(Theme::path("res/sound.png").c_str(), Theme::path("res/mute.png").c_str());
    if (!soundSwitch) {
        engine::Log::print("DialogSetting: no sound switch");
        return;
    }
    soundSwitch->setPosition(size.width * 0.5f, size.height - 230);
    // The switch starts as on; this call only changes its state and picture, without callbackOff,
    // so the volumes are not touched here.
    if (!DataGameManager::getInstance()->isSoundOn) soundSwitch->onPressStateChangedToOff();
    soundSwitch->callbackOff = [] {
        engine::AudioEngine::setEffectsVolume(0);
        engine::AudioEngine::setBackgroundMusicVolume(0);
        DataGameManager::getInstance()->isSoundOn = false;
    };
    soundSwitch->callbackOn = [] {
        engine::AudioEngine::setEffectsVolume(100);
        engine::AudioEngine::setBackgroundMusicVolume(80);
        DataGameManager::getInstance()->isSoundOn = true;
    };
    board->addChild(soundSwitch);
}

void DialogSetting::initTheme() {
    const float height = board->getContentSize().height;
    addTitle("Theme", height - 320);
    // Set before the tick and the buttons are placed, as both take their positions from themeX and
    // themeY.
    themeX = 300;
    themeY = static_cast<int>(height - 410);
    checkMark = engine::Sprite::create("res/ok.png");
    // An empty sprite stands in for a missing picture, so chooseTheme can move checkMark without a
    // null test.
    if (!checkMark) checkMark = engine::Sprite::create();
    checkMark->setPosition(checkMarkPosition(DataGameManager::getInstance()->getIdTheme()));
    board->addChild(checkMark, 1);
    addThemeButton("res/theme/orginal.png", Theme::kDefault);
    addThemeButton("res/theme/noel.png", Theme::kChristmas);
}

Vec2 DialogSetting::checkMarkPosition(int idTheme) const {
    // Theme 1 puts the tick at x = 300 + 75 + 225 = 600, which is 75 to the right of its button's
    // centre at 525, and 80 below it.
    return Vec2(static_cast<float>(themeX + 75 + kThemeSpacing * idTheme), static_cast<float>(themeY - 80));
}

void DialogSetting::addThemeButton(const char* image, int idTheme) {
    Button* button = Button::create(image);
    button->setPosition(static_cast<float>(themeX + kThemeSpacing * idTheme), static_cast<float>(themeY));
    button->addTouchEventListener([this, idTheme](engine::Ref*, Button::TouchEventType type) {
        if (type == Button::TouchEventType::ENDED) chooseTheme(idTheme);
    });
    board->addChild(button);
}

void DialogSetting::chooseTheme(int idTheme) {
    DataGameManager::getInstance()->idTheme = idTheme;
    engine::UserDefault::getInstance()->setIntegerForKey(StoreKeys::kIdTheme, idTheme);
    checkMark->setPosition(checkMarkPosition(idTheme));
}

void DialogSetting::show() {
    Dialog::show();
    // A repeated show restarts the slide; without this the earlier move would still be pulling on
    // the board.
    board->stopAllActions();
    board->setPosition(boardStart());
    const Vec2 centre(getContentSize().width * 0.5f, getContentSize().height * 0.5f);
    board->runAction(engine::EaseBackOut::create(engine::MoveTo::create(kSlideSeconds, centre)));
}

void DialogSetting::hide() {
    // A second close before the fade has begun would build a second menu.
    if (isClosing) return;
    isClosing = true;
    SceneFade::replace(HelloWorld::createScene(false));
}
