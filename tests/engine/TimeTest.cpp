// Timers and actions on the virtual clock.
#include <gtest/gtest.h>

#include "engine/base/CallFunc.h"
#include "engine/base/DelayTime.h"
#include "engine/base/Director.h"
#include "engine/base/EaseBackOut.h"
#include "engine/base/FadeIn.h"
#include "engine/base/FadeOut.h"
#include "engine/base/MoveBy.h"
#include "engine/base/MoveTo.h"
#include "engine/base/RepeatForever.h"
#include "engine/base/RotateTo.h"
#include "engine/base/ScaleTo.h"
#include "engine/base/Scene.h"
#include "engine/base/Sequence.h"
#include "engine/base/Spawn.h"
#include "engine/platform/RefPtr.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class TimeTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        scene = Scene::create();
        Director::getInstance()->runWithScene(scene);
        node = Node::create();
        scene->addChild(node);
    }

    double now() const { return Director::getInstance()->getGameTime(); }

    Scene* scene = nullptr;
    Node* node = nullptr;
};

TEST_F(TimeTest, HalfSecondTimerFiresSixtyOneTimesInThirtyAndAHalfSecondsWithoutDrift) {
    std::vector<double> fired;
    node->schedule([&](float) { fired.push_back(now()); }, 0.5f, "tick");
    advance(30.5);
    ASSERT_EQ(fired.size(), 61u);
    // Each tick lands within one frame of its multiple of 0.5 s: the phase is kept.
    for (size_t i = 0; i < fired.size(); ++i) {
        EXPECT_NEAR(fired[i], 0.5 * (i + 1), 1.0 / 60) << "tick " << i;
    }
}

TEST_F(TimeTest, SequenceCallsBackWhenItsDurationsAddUp) {
    double calledAt = -1;
    node->setOpacity(0);
    node->runAction(Sequence::create(Spawn::create(MoveBy::create(0.8f, Vec2(100, 0)), FadeIn::create(1.0f)),
                                     DelayTime::create(1.0f), CallFunc::create([&] { calledAt = now(); })));
    advance(1.0);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    EXPECT_EQ(node->getOpacity(), 255);
    advance(1.5);
    EXPECT_NEAR(calledAt, 2.0, 1.0 / 60);
}

TEST_F(TimeTest, SchedulesAndActionsSetUpBeforeEnteringWaitForTheNode) {
    RefPtr<Node> later(Node::create());
    int ticks = 0;
    later->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    later->runAction(MoveTo::create(1.0f, Vec2(50, 50)));
    advance(2.0);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(later->getPosition(), Vec2(0, 0));
    scene->addChild(later.get());
    advance(1.0);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(later->getPosition(), Vec2(50, 50));
}

TEST_F(TimeTest, ActionsReachTheirEndValues) {
    struct Case {
        const char* name;
        std::function<Action*()> make;
        std::function<void(Node*)> check;
    };
    node->setRotation(350);
    std::vector<Case> cases = {
        {"ScaleTo", [] { return ScaleTo::create(0.5f, 10); },
         [](Node* n) { EXPECT_FLOAT_EQ(n->getScaleX(), 10); }},
        {"FadeOut", [] { return FadeOut::create(0.3f); }, [](Node* n) { EXPECT_EQ(n->getOpacity(), 0); }},
        {"RotateTo short way", [] { return RotateTo::create(0.2f, 10); },
         [](Node* n) { EXPECT_NEAR(n->getRotation(), 370, 1e-3); }},
        {"EaseBackOut", [] { return EaseBackOut::create(MoveTo::create(1.0f, Vec2(360, 640))); },
         [](Node* n) { EXPECT_EQ(n->getPosition(), Vec2(360, 640)); }},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        node->runAction(c.make());
        advance(1.2);
        c.check(node);
    }
}

TEST_F(TimeTest, BackOutOvershootsBeforeSettling) {
    float furthest = 0;
    node->runAction(EaseBackOut::create(MoveTo::create(1.0f, Vec2(100, 0))));
    for (int i = 0; i < 60; ++i) {
        frames(1);
        furthest = std::max(furthest, node->getPositionX());
    }
    EXPECT_GT(furthest, 100);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

TEST_F(TimeTest, RepeatForeverCarriesLeftoverTime) {
    node->runAction(
        RepeatForever::create(Sequence::create(ScaleTo::create(0.8f, 1.2f), ScaleTo::create(0.8f, 1.0f))));
    advance(1.6 * 10);
    EXPECT_NEAR(node->getScaleX(), 1.0f, 0.01f);
    advance(0.8);
    EXPECT_NEAR(node->getScaleX(), 1.2f, 0.01f);
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

TEST_F(TimeTest, CallbackThatRemovesItsNodeStopsEverythingOfIt) {
    int ticks = 0;
    int calls = 0;
    node->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create([&] {
                                         ++calls;
                                         node->removeFromParent();
                                     }),
                                     CallFunc::create([&] { ++calls; })));
    advance(3.0);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(ticks, 2);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(TimeTest, UnscheduleInsideCallbackStopsFurtherCalls) {
    int ticks = 0;
    node->schedule(
        [&](float) {
            ++ticks;
            node->unschedule("tick");
        },
        0.1f, "tick");
    // One long frame would fire the timer many times; it stops after the first.
    Director::getInstance()->mainLoop(1.0f);
    EXPECT_EQ(ticks, 1);
}

TEST_F(TimeTest, PausedDirectorFreezesSchedulesAndActions) {
    int ticks = 0;
    node->schedule([&](float) { ++ticks; }, 0.5f, "tick");
    Director::getInstance()->pause();
    advance(2.0);
    EXPECT_EQ(ticks, 0);
    Director::getInstance()->resume();
    advance(1.0);
    EXPECT_EQ(ticks, 2);
}

}  // namespace
