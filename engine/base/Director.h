#pragma once

#include <memory>

#include "engine/base/ActionManager.h"
#include "engine/base/EventDispatcher.h"
#include "engine/base/Scene.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/base/View.h"
#include "engine/platform/MainThreadQueue.h"
#include "engine/platform/RefPtr.h"

namespace engine {

class Renderer;

// Owns the running scene, the scheduler, the action manager, the event
// dispatcher, the view and the main-thread task queue. One frame, mainLoop(dt):
// main-thread tasks, schedules, actions, a pending scene change, rendering when
// a renderer is set, then the autorelease pool. Game time is only what the
// host passes as dt; nothing here reads the wall clock.
class Director {
public:
    static Director* getInstance();

    Scheduler* getScheduler() { return &scheduler_; }
    ActionManager* getActionManager() { return &actionManager_; }
    EventDispatcher* getEventDispatcher() { return &eventDispatcher_; }
    MainThreadQueue& getMainThreadQueue() { return MainThreadQueue::getInstance(); }

    // The view; nullptr until the application installs one.
    View* getView() const { return view_.get(); }
    void setView(View* view) { view_ = view; }
    // Visible size and origin of the view (the design size when there is no view).
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    Size getWinSize() const { return getVisibleSize(); }

    void setAnimationInterval(double seconds) { animationInterval_ = seconds; }
    double getAnimationInterval() const { return animationInterval_; }

    // The first scene; it enters at once.
    void runWithScene(Scene* scene);
    // Takes effect at the next frame, never inside the caller's callback. A
    // TransitionFade is accepted like any scene. A null scene is a misuse:
    // logged (asserted in debug builds), and the running scene stays.
    void replaceScene(Scene* scene);
    // The running scene (a transition while one is running).
    Scene* getRunningScene() const { return runningScene_.get(); }
    bool isInTransition() const;

    void mainLoop(float dt);
    // Game time accumulated by mainLoop, in seconds.
    double getGameTime() const { return gameTime_; }
    unsigned long getFrameCount() const { return frames_; }

    // Paused: schedules and actions stand still; tasks and drawing go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // Stopped: the host calls no mainLoop. After a restart the host passes dt 0
    // for the first frame (consumeRestart tells it so).
    void stopAnimation() { animating_ = false; }
    void startAnimation();
    bool isAnimating() const { return animating_; }
    bool consumeRestart();

    // A node drawn above every scene and given touches first (the simulated
    // platform's sheets and prompts); it stays across scene changes.
    void setOverlay(Node* overlay);
    Node* getOverlay() const { return overlay_.get(); }

    // Draws every frame into this renderer (the window); nullptr headless.
    void setRenderer(Renderer* renderer) { renderer_ = renderer; }
    Renderer* getRenderer() const { return renderer_; }
    // Draws the running scene and the overlay once into `renderer`.
    void drawScene(Renderer* renderer);

    // Ends the running scene and forgets every timer, action, listener and
    // task: tests start each case from here.
    void reset();

private:
    Director() = default;
    void setNextScene();

    Scheduler scheduler_;
    ActionManager actionManager_;
    EventDispatcher eventDispatcher_;
    RefPtr<View> view_;
    RefPtr<Scene> runningScene_;
    RefPtr<Scene> nextScene_;
    RefPtr<Node> overlay_;
    Renderer* renderer_ = nullptr;
    double animationInterval_ = 1.0 / 60;
    double gameTime_ = 0;
    unsigned long frames_ = 0;
    bool paused_ = false;
    bool animating_ = true;
    bool restarted_ = false;
};

}  // namespace engine
