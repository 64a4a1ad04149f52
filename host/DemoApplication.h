#pragma once

#include <functional>
#include <string>

#include "engine/base/Application.h"
#include "engine/base/Color.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

// A small engine demo the host runs until the game's start-up exists: a
// background colour, a few turned and pulsing sprites, a wrapped label and two
// buttons ("Play" counts and stores its presses and plays a sound, "Fade"
// fades to a new demo scene). Its pictures are drawn at launch into the
// writable folder, so it needs no assets.
class DemoApplication : public engine::Application {
public:
    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    static engine::Scene* createScene();
    static void addSprites(engine::Node* layer);
    static void addButton(engine::Node* layer, const std::string& title, float y,
                          const std::function<void()>& onPress);
    // Writes a width x height picture (a disc when `round`) and returns its path.
    static std::string makePicture(const std::string& name, int width, int height,
                                   const engine::Color4B& color, bool round);
};
