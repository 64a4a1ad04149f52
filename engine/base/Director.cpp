#include "engine/base/Director.h"

#include "engine/base/Scene.h"
#include "engine/base/TransitionFade.h"
#include "engine/base/View.h"
#include "engine/platform/AutoreleasePool.h"
#include "engine/platform/Log.h"

namespace engine {

Director* Director::getInstance() {
    static Director* director = new Director();
    return director;
}

Size Director::getVisibleSize() const { return view_ ? view_->getVisibleSize() : kDesignSize; }

Vec2 Director::getVisibleOrigin() const { return view_ ? view_->getVisibleOrigin() : Vec2(); }

void Director::runWithScene(Scene* scene) {
    if (runningScene_ || !scene) {
        replaceScene(scene);
        return;
    }
    runningScene_ = scene;
    scene->onEnter();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) return Log::misuse("Director::replaceScene: the scene is null");
    nextScene_ = scene;
}

bool Director::isInTransition() const {
    return dynamic_cast<TransitionFade*>(runningScene_.get()) != nullptr;
}

void Director::setNextScene() {
    RefPtr<Scene> next = nextScene_;
    nextScene_.reset();
    auto* transition = dynamic_cast<TransitionFade*>(runningScene_.get());
    const bool finishing = transition && transition->isFinished() && transition->getInScene() == next.get();
    auto* nextTransition = dynamic_cast<TransitionFade*>(next.get());
    if (finishing) transition->handOverInScene();
    if (runningScene_) {
        if (nextTransition) {
            nextTransition->setOutScene(runningScene_.get());
        } else {
            runningScene_->onExit();
        }
    }
    runningScene_ = next;
    if (!finishing && !next->isRunning()) next->onEnter();
    eventDispatcher_.setEnabled(!isInTransition());
}

void Director::mainLoop(float dt) {
    MainThreadQueue::getInstance().drain();
    if (!paused_) {
        scheduler_.update(dt);
        actionManager_.update(dt);
        gameTime_ += dt;
    }
    if (nextScene_) setNextScene();
    if (renderer_) drawScene(renderer_);
    ++frames_;
    AutoreleasePool::getInstance()->clear();
}

void Director::startAnimation() {
    if (!animating_) restarted_ = true;
    animating_ = true;
}

bool Director::consumeRestart() {
    bool restarted = restarted_;
    restarted_ = false;
    return restarted;
}

void Director::setOverlay(Node* overlay) {
    if (overlay_ && overlay_->isRunning()) overlay_->onExit();
    overlay_ = overlay;
    if (overlay_ && !overlay_->isRunning()) overlay_->onEnter();
}

void Director::drawScene(Renderer* renderer) {
    if (runningScene_) runningScene_->visit(renderer, AffineTransform::identity(), 255, Color3B::white());
    if (overlay_) overlay_->visit(renderer, AffineTransform::identity(), 255, Color3B::white());
}

void Director::reset() {
    if (runningScene_) {
        RefPtr<Scene> old = runningScene_;
        runningScene_.reset();
        old->onExit();
        old->cleanup();
    }
    nextScene_.reset();
    setOverlay(nullptr);
    AutoreleasePool::getInstance()->clear();
    scheduler_.unscheduleAll();
    actionManager_.removeAllActions();
    eventDispatcher_.removeAllEventListeners();
    eventDispatcher_.setEnabled(true);
    MainThreadQueue::getInstance().clear();
    renderer_ = nullptr;
    view_.reset();
    paused_ = false;
    animating_ = true;
    restarted_ = false;
    gameTime_ = 0;
    frames_ = 0;
}

}  // namespace engine
