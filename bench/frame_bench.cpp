// One frame of the director's main loop (no rendering) on a busy scene:
// 200 nodes, 50 running actions and 20 timers.
#include <benchmark/benchmark.h>

#include "engine/base/Director.h"
#include "engine/base/MoveBy.h"
#include "engine/base/RepeatForever.h"
#include "engine/base/RotateTo.h"
#include "engine/base/Scene.h"
#include "engine/base/Sequence.h"

using namespace engine;

static void BM_MainLoopFrame(benchmark::State& state) {
    Director* director = Director::getInstance();
    director->reset();
    Scene* scene = Scene::create();
    director->runWithScene(scene);
    int ticks = 0;
    for (int i = 0; i < 200; ++i) {
        Node* node = Node::create();
        node->setPosition(static_cast<float>(i % 20) * 36, static_cast<float>(i / 20) * 128);
        (i % 4 == 0 ? scene : scene->getChildren().back())->addChild(node);
        if (i < 50) {
            node->runAction(RepeatForever::create(
                Sequence::create(MoveBy::create(0.5f, Vec2(10, 0)), MoveBy::create(0.5f, Vec2(-10, 0)))));
        }
        if (i >= 50 && i < 70) node->schedule([&ticks](float) { ++ticks; }, 0.5f, "tick");
    }
    const float dt = 1.0f / 60;
    for (auto _ : state) director->mainLoop(dt);
    benchmark::DoNotOptimize(ticks);
    director->reset();
}
BENCHMARK(BM_MainLoopFrame)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

BENCHMARK_MAIN();
