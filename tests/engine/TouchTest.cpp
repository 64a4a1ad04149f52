// Touch dispatch and buttons.
#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Director.h"
#include "engine/base/EventListenerTouchOneByOne.h"
#include "engine/base/Layer.h"
#include "engine/base/Scene.h"
#include "engine/ui/Button.h"
#include "tests/support/EngineTest.h"

using namespace engine;
using Type = Button::TouchEventType;

namespace {

class TouchTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        button = makeButton(scene, 360, 640);
    }

    // A 128 x 128 button centred at (x, y) that records its events.
    Button* makeButton(Node* parent, float x, float y) {
        Button* b = Button::create("render/white64.png");
        b->setScale(2);
        b->setPosition(x, y);
        b->addTouchEventListener([this](Ref*, Type type) { events.push_back(type); });
        parent->addChild(b);
        return b;
    }

    EventListenerTouchOneByOne* blocker(Node* node) {
        auto* listener = EventListenerTouchOneByOne::create();
        listener->setSwallowTouches(true);
        listener->onTouchBegan = [](Touch*, Event*) { return true; };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
        return listener;
    }

    Scene* scene = nullptr;
    Button* button = nullptr;
    std::vector<Type> events;
};

TEST_F(TouchTest, ReleaseInsideEndsAndReleaseOutsideCancels) {
    struct Case {
        const char* name;
        float upX, upY;
        std::vector<Type> expected;
    };
    const std::vector<Case> cases = {
        {"inside", 360, 640, {Type::BEGAN, Type::ENDED}},
        {"edge of the box", 360 + 64, 640, {Type::BEGAN, Type::ENDED}},
        {"outside", 600, 200, {Type::BEGAN, Type::CANCELED}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        events.clear();
        down(360, 640);
        EXPECT_TRUE(button->isHighlighted());
        up(c.upX, c.upY);
        EXPECT_FALSE(button->isHighlighted());
        EXPECT_EQ(events, c.expected);
    }
}

TEST_F(TouchTest, PressedImageFollowsTheFingerAndCancelClearsIt) {
    down(360, 640);
    move(700, 1200);
    EXPECT_FALSE(button->isHighlighted());
    move(370, 650);
    EXPECT_TRUE(button->isHighlighted());
    cancel();
    EXPECT_FALSE(button->isHighlighted());
    EXPECT_EQ(events.back(), Type::CANCELED);
}

TEST_F(TouchTest, StatesThatDecideWhetherAButtonTakesATouch) {
    struct Case {
        const char* name;
        std::function<void()> arrange;
        bool taken;
    };
    Layer* parent = Layer::create();
    scene->addChild(parent);
    Button* inner = makeButton(parent, 100, 100);
    const std::vector<Case> cases = {
        {"not bright still takes touches", [&] { inner->setBright(false); }, true},
        {"disabled takes none", [&] { inner->setEnabled(false); }, false},
        {"invisible parent takes none", [&] { parent->setVisible(false); }, false},
        {"invisible button takes none", [&] { inner->setVisible(false); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        inner->setBright(true);
        inner->setEnabled(true);
        inner->setVisible(true);
        parent->setVisible(true);
        c.arrange();
        events.clear();
        tap(100, 100);
        EXPECT_EQ(!events.empty(), c.taken);
    }
}

TEST_F(TouchTest, SwallowingFullScreenListenerBlocksButtonsUntilRemoved) {
    Layer* cover = Layer::create();
    scene->addChild(cover, 5);
    EventListenerTouchOneByOne* listener = blocker(cover);
    tap(360, 640);
    EXPECT_TRUE(events.empty());
    Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
    tap(360, 640);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(TouchTest, TopMostNodeIsAskedFirst) {
    std::vector<int> order;
    for (int z : {1, 3, 2}) {
        Layer* layer = Layer::create();
        scene->addChild(layer, z);
        auto* listener = EventListenerTouchOneByOne::create();
        listener->onTouchBegan = [&order, z](Touch*, Event*) {
            order.push_back(z);
            return false;
        };
        Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                              layer);
    }
    tap(10, 10);
    EXPECT_EQ(order, (std::vector<int>{3, 2, 1}));
}

TEST_F(TouchTest, ListenersOfNodesOutsideTheRunningSceneAreSkipped) {
    Layer* detached = Layer::create();
    RefPtr<Layer> keep(detached);
    blocker(detached);
    tap(360, 640);
    EXPECT_EQ(events.size(), 2u);
}

TEST_F(TouchTest, NodeDestroyedInsideItsCallbackGetsNoFurtherCall) {
    int calls = 0;
    Button* doomed = Button::create("render/white64.png");
    doomed->setPosition(100, 1100);
    doomed->addTouchEventListener([&](Ref* sender, Type type) {
        ++calls;
        if (type == Type::BEGAN) static_cast<Node*>(sender)->removeFromParent();
    });
    scene->addChild(doomed);
    down(100, 1100);
    frames(1);  // the autorelease pool lets it go
    move(101, 1101);
    up(101, 1101);
    EXPECT_EQ(calls, 1);
}

TEST_F(TouchTest, AListenerThatClaimsAndRemovesItselfStillSwallowsTheTouch) {
    // A picture over the button that closes itself when touched, as a banner does.
    Node* cover = Node::create();
    scene->addChild(cover, 1);
    EventListenerTouchOneByOne* listener = blocker(cover);
    int began = 0;
    listener->onTouchBegan = [&](Touch*, Event*) {
        ++began;
        Director::getInstance()->getEventDispatcher()->removeEventListener(listener);
        return true;
    };
    down(360, 640);
    up(360, 640);
    EXPECT_EQ(began, 1);
    EXPECT_TRUE(events.empty());
    // With the cover gone the button takes the next touch.
    down(360, 640);
    up(360, 640);
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::ENDED}));
}

TEST_F(TouchTest, ButtonHiddenDuringBeganIsNotAskedAgain) {
    down(360, 640);
    button->setVisible(false);
    up(360, 640);
    // The claim stands, but a release on an invisible button is not inside it.
    EXPECT_EQ(events, (std::vector<Type>{Type::BEGAN, Type::CANCELED}));
}

}  // namespace
