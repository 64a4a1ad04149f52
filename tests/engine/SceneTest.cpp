// Scene replacement and fades.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/base/Director.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/base/TransitionFade.h"
#include "engine/platform/Log.h"
#include "engine/platform/RefPtr.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

// Checks when the Director switches scenes and what each scene may do meanwhile. A replacement
// takes effect on the next frame, so tests call replaceScene, run one frame and then look at the
// running scene. During a fade the transition itself is the running scene, both others run inside
// it and touches reach neither of them. The fixture's scene builder supplies buttons that count
// their taps, and a separate test covers calls with forbidden arguments.
class SceneTest : public testsupport::EngineTest {
protected:
    // A scene whose only child is a full-size button at the centre.
    Scene* sceneWithButton(Button** button, int* presses) {
        // The listener stores the presses pointer, so the caller's counter must live as long as
        // the button can be tapped.
        Scene* scene = Scene::create();
        *button = Button::create("render/white64.png");
        (*button)->setScale(20);
        (*button)->setPosition(360, 640);
        (*button)->addTouchEventListener([presses](Ref*, Button::TouchEventType type) {
            // A tap reports several touch events; counting the end alone makes one tap one press.
            if (type == Button::TouchEventType::ENDED) ++*presses;
        });
        scene->addChild(*button);
        return scene;
    }
};

// The button whose listener asks for the change belongs to the scene being replaced. Switching at
// once could destroy that scene while its own code is still running, so it must stay the running
// one until the frame is over.
TEST_F(SceneTest, ReplaceInsideAButtonCallbackWaitsForTheNextFrame) {
    Scene* first = Scene::create();
    Scene* second = Scene::create();
    Button* button = Button::create("render/white64.png");
    button->setPosition(360, 640);
    Scene* seenInCallback = nullptr;
    button->addTouchEventListener([&](Ref*, Button::TouchEventType type) {
        if (type != Button::TouchEventType::ENDED) return;
        Director::getInstance()->replaceScene(second);
        seenInCallback = Director::getInstance()->getRunningScene();
    });
    first->addChild(button);
    Director::getInstance()->runWithScene(first);
    tap(360, 640);
    EXPECT_EQ(seenInCallback, first);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), first);
    EXPECT_TRUE(first->isRunning());
    frames(1);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), second);
    // The old scene is not examined after the switch, as the test holds no reference that would
    // keep it alive.
    EXPECT_TRUE(second->isRunning());
}

TEST_F(SceneTest, FadeStartsTheNewSceneAtOnceIgnoresTouchesAndEndsOnTheNewScene) {
    Button* oldButton = nullptr;
    int oldPresses = 0;
    Director::getInstance()->runWithScene(sceneWithButton(&oldButton, &oldPresses));
    Button* newButton = nullptr;
    int newPresses = 0;
    Scene* next = sceneWithButton(&newButton, &newPresses);
    int ticks = 0;
    // The timer belongs to the new scene, so its ticks show whether that scene is already running
    // under the fade.
    next->schedule([&](float) { ++ticks; }, 0.1f, "tick");

    auto* fade = TransitionFade::create(0.5f, next, Color3B(0, 255, 255));
    Director::getInstance()->replaceScene(fade);
    frames(1);
    EXPECT_TRUE(next->isRunning());
    EXPECT_EQ(Director::getInstance()->getRunningScene(), fade);

    advance(0.25);
    // A timer of 0.1 s fires at about 0.1 and 0.2 within 0.25 s; a third tick would need 0.3.
    EXPECT_EQ(ticks, 2);  // the new scene's timers run during the fade
    tap(360, 640);
    // Both buttons lie under the tapped point, so a sum of 0 shows that neither scene received the
    // touch.
    EXPECT_EQ(oldPresses + newPresses, 0);

    // 0.25 + 0.3 = 0.55 s is past the fade's 0.5 s, so the new scene has taken over.
    advance(0.3);
    EXPECT_EQ(Director::getInstance()->getRunningScene(), next);
    EXPECT_TRUE(next->isRunning());
    tap(360, 640);
    EXPECT_EQ(newPresses, 1);
    EXPECT_EQ(oldPresses, 0);
}

TEST_F(SceneTest, OldSceneExitsWhenTheFadeEnds) {
    Scene* first = Scene::create();
    Director::getInstance()->runWithScene(first);
    // Keeps the old scene alive beyond the fade, so that its state can still be read at the end.
    RefPtr<Scene> keep(first);
    Director::getInstance()->replaceScene(TransitionFade::create(0.5f, Scene::create(), Color3B(0, 0, 0)));
    frames(1);
    // The old scene is still visible in the first half of the fade and therefore keeps running.
    EXPECT_TRUE(first->isRunning());
    advance(0.6);
    EXPECT_FALSE(first->isRunning());
}

// Calls against the engine's contracts say so: a fixed log line naming the
// call, an assert in debug builds, and in release the tree left as it was.
TEST(MisuseTest, IsLoggedAndStopsDebugBuilds) {
    // In this style the death test runs in a freshly started copy of the test program, which
    // avoids forking a process that may have threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        // Serves both as the pattern for the output of the dying process and as the end of the
        // expected log line.
        const char* text;
        std::function<void()> call;
    };
    // This test has no engine fixture, so the references keep the nodes alive until the final
    // checks.
    RefPtr<Node> parent(Node::create());
    RefPtr<Node> other(Node::create());
    RefPtr<Node> child(Node::create());
    parent->addChild(child.get());
    const Case cases[] = {
        {"Node::addChild: the child already has a parent", [&] { other->addChild(child.get()); }},
        {"Node::addChild: the child is null", [&] { other->addChild(nullptr, 3); }},
        {"Director::replaceScene: the scene is null", [] { Director::getInstance()->replaceScene(nullptr); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Log::startCapture();
        // With asserts on, the call runs in a child process that must die with this text. With
        // NDEBUG it runs right here and has to return, which is why the log can be examined only
        // in that build.
        EXPECT_DEBUG_DEATH(c.call(), c.text);
#ifdef NDEBUG
        EXPECT_TRUE(Log::contains(std::string("misuse: ") + c.text));
#endif
        Log::stopCapture();
    }
    // The refused calls must not have moved the child or given the other node any children.
    EXPECT_EQ(child->getParent(), parent.get());
    EXPECT_TRUE(other->getChildren().empty());
}

}  // namespace
