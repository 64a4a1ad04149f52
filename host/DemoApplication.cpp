/*
 * Builds a scene from generated pictures, labels and buttons and hands it to the director.
 * createScene() does the layout through addSprites() and addButton(), which get their images from
 * makePicture(). The press count is kept in the user store and not in the scene, so it carries
 * over when Fade builds a successor with the same createScene().
 */
#include "host/DemoApplication.h"

#include <cstdint>
#include <vector>

#include "engine/base/Director.h"
#include "engine/base/LayerColor.h"
#include "engine/base/RepeatForever.h"
#include "engine/base/ScaleTo.h"
#include "engine/base/Scene.h"
#include "engine/base/Sequence.h"
#include "engine/base/Sprite.h"
#include "engine/base/TransitionFade.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"

using engine::Director;
using engine::Log;

namespace {
const char* kPlaysKey = "demo.plays";
constexpr int kCounterTag = 7;
}  // namespace

bool DemoApplication::applicationDidFinishLaunching() {
    Director* director = Director::getInstance();
    // A view that is already set is kept; the design size below needs one either way.
    if (!director->getView()) director->setView(engine::View::create("QuorroMindrung"));
    // The fixed positions in createScene() and its helpers are in this 720 by 1280 space, so x 360
    // is the middle.
    director->getView()->setDesignResolutionSize(720, 1280, engine::ResolutionPolicy::EXACT_FIT);
    director->setAnimationInterval(1.0 / 60);
    engine::Scene* scene = createScene();
    if (!scene) return false;
    director->runWithScene(scene);
    Log::print("demo: launched");
    return true;
}

void DemoApplication::applicationDidEnterBackground() {
    Director::getInstance()->stopAnimation();
    Log::print("demo: in the background");
}

void DemoApplication::applicationWillEnterForeground() {
    Director::getInstance()->startAnimation();
    engine::AudioEngine::resumeBackgroundMusic();
    Log::print("demo: back in the foreground");
}

engine::Scene* DemoApplication::createScene() {
    engine::Scene* scene = engine::Scene::create();
    engine::LayerColor* layer = engine::LayerColor::create(engine::Color4B(30, 40, 70, 255));
    scene->addChild(layer, 0, 0);

    engine::Label* title = engine::Label::createWithSystemFont("Quorro Mindrung", "", 64);
    title->setPosition(360, 1150);
    layer->addChild(title);
    engine::Label* about = engine::Label::createWithSystemFont(
        "Engine demo: the game's start-up takes the place of this scene. Tap the buttons, press Esc to quit.",
        "", 36);
    about->setMaxLineWidth(600);
    about->setAlignment(engine::TextHAlignment::CENTER);
    about->setPosition(360, 980);
    layer->addChild(about);

    addSprites(layer);
    const int plays = engine::UserDefault::getInstance()->getIntegerForKey(kPlaysKey, 0);
    engine::Label* counter = engine::Label::createWithSystemFont("Plays: " + std::to_string(plays), "", 40);
    counter->setPosition(360, 560);
    layer->addChild(counter, 0, kCounterTag);

    // The label is captured as a bare pointer. It sits in the same layer as the button, so the two
    // share their lifetime.
    addButton(layer, "Play", 420, [counter]() {
        // Read afresh on each press, because the value read during layout would give the same
        // count every time. With 4 stored, two presses give 5 and then 6.
        const int count = engine::UserDefault::getInstance()->getIntegerForKey(kPlaysKey, 0) + 1;
        engine::UserDefault::getInstance()->setIntegerForKey(kPlaysKey, count);
        counter->setString("Plays: " + std::to_string(count));
        engine::AudioEngine::playEffect("sound/correct.mp3");
        Log::print("demo: Play pressed (%d)", count);
    });
    addButton(layer, "Fade", 260, []() {
        Log::print("demo: Fade pressed");
        Director::getInstance()->replaceScene(
            engine::TransitionFade::create(0.5f, createScene(), engine::Color3B(0, 255, 255)));
    });
    return scene;
}

void DemoApplication::addSprites(engine::Node* layer) {
    const engine::Color4B colors[3] = {{230, 80, 60, 255}, {250, 200, 40, 200}, {60, 200, 120, 255}};
    // The squares stand at x 180, 360 and 540, turned by 15, 30 and 45 degrees. A picture that
    // cannot be loaded leaves a gap and the others still appear.
    for (int i = 0; i < 3; ++i) {
        const std::string file =
            makePicture("demo-square" + std::to_string(i) + ".png", 120, 120, colors[i], false);
        engine::Sprite* square = engine::Sprite::create(file);
        if (!square) continue;
        square->setPosition(180.0f + 180.0f * i, 760);
        square->setRotation(15.0f * (i + 1));
        layer->addChild(square);
    }
    const std::string discFile =
        makePicture("demo-disc.png", 90, 90, engine::Color4B(255, 255, 255, 230), true);
    engine::Sprite* disc = engine::Sprite::create(discFile);
    if (!disc) return;
    disc->setPosition(360, 760);
    // Grows to 1.3 and returns to 1.0 in 1.6 s. Ending at the starting size keeps the loop free of
    // a jump.
    disc->runAction(engine::RepeatForever::create(
        engine::Sequence::create(engine::ScaleTo::create(0.8f, 1.3f), engine::ScaleTo::create(0.8f, 1.0f))));
    // Order 1 puts the disc above the middle square, which has the same position.
    layer->addChild(disc, 1);
}

void DemoApplication::addButton(engine::Node* layer, const std::string& title, float y,
                                const std::function<void()>& onPress) {
    // Each button writes these two files again with the same content, so sharing the names causes
    // no conflict.
    const std::string normal =
        makePicture("demo-button.png", 360, 110, engine::Color4B(40, 120, 220, 255), false);
    const std::string pressed =
        makePicture("demo-button-pressed.png", 360, 110, engine::Color4B(20, 70, 150, 255), false);
    engine::Button* button = engine::Button::create(normal, pressed);
    if (!button) return;
    button->setTitleText(title);
    button->setTitleFontSize(44);
    button->setPosition(360, y);
    // onPress is copied into the listener, as the parameter is a reference that may not outlive
    // this call. Acting on ENDED alone gives one call per completed press.
    button->addTouchEventListener([onPress](engine::Ref*, engine::Button::TouchEventType type) {
        if (type == engine::Button::TouchEventType::ENDED) onPress();
    });
    layer->addChild(button);
}

// Fills a row-by-row buffer of four bytes per pixel and saves it. The path is returned even when
// saving fails, so callers must check the sprite or button they create from it.
std::string DemoApplication::makePicture(const std::string& name, int width, int height,
                                         const engine::Color4B& color, bool round) {
    const std::string path = engine::FileUtils::getInstance()->getWritablePath() + name;
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    const float rx = width / 2.0f;
    const float ry = height / 2.0f;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Pixel centres are scaled so that the picture spans -1 to 1 each way. In a 90 by 90
            // disc, pixel (0, 0) gives about -0.99 twice, a sum of 1.96, and is transparent; pixel
            // (0, 44) sums to 0.98 and is inside.
            const float dx = (x + 0.5f - rx) / rx;
            const float dy = (y + 0.5f - ry) / ry;
            const bool inside = !round || dx * dx + dy * dy <= 1;
            const bool edge = x < 4 || y < 4 || x >= width - 4 || y >= height - 4;
            uint8_t* p = &pixels[(static_cast<size_t>(y) * width + x) * 4];
            // Rectangles get a 4-pixel border darkened by 60. Channels stop at 0, where a plain
            // subtraction would wrap to a bright value: 20, 70, 150 becomes 0, 10, 90.
            const uint8_t shade = edge && !round ? 60 : 0;
            p[0] = static_cast<uint8_t>(color.r > shade ? color.r - shade : 0);
            p[1] = static_cast<uint8_t>(color.g > shade ? color.g - shade : 0);
            p[2] = static_cast<uint8_t>(color.b > shade ? color.b - shade : 0);
            p[3] = inside ? color.a : 0;
        }
    }
    engine::Image* image = engine::Image::createWithPixels(width, height, pixels);
    if (!image || !image->saveToFile(path)) Log::print("demo: cannot write %s", path.c_str());
    return path;
}
