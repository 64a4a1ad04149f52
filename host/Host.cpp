#include "host/Host.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/base/Application.h"
#include "engine/base/Director.h"
#include "engine/base/View.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/Log.h"
#include "engine/platform/UserDefault.h"
#include "host/PlayRecorder.h"

using engine::Director;

Host::Host(engine::Application& app, std::optional<double> exitAfter) : app_(app), exitAfter_(exitAfter) {
    if (exitAfter_ && *exitAfter_ <= 0) done_ = true;
}

int Host::frameWidth() const {
    const engine::View* view = Director::getInstance()->getView();
    return view ? static_cast<int>(std::lround(view->getFrameSize().width))
                : static_cast<int>(engine::kDesignSize.width);
}

int Host::frameHeight() const {
    const engine::View* view = Director::getInstance()->getView();
    return view ? static_cast<int>(std::lround(view->getFrameSize().height))
                : static_cast<int>(engine::kDesignSize.height);
}

void Host::visitBackground(double seconds) {
    enterBackground();
    // In short steps, so that a stop signal is not kept waiting.
    using Clock = std::chrono::steady_clock;
    const Clock::time_point back =
        Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    while (!isDone() && Clock::now() < back) {
        std::this_thread::sleep_for(
            std::min<Clock::duration>(std::chrono::milliseconds(10), back - Clock::now()));
    }
    enterForeground();
}

void Host::applyTouch(TouchPhase phase, const engine::Vec2& point) {
    if (recorder_) recorder_->touch(phase, point);
    engine::EventDispatcher* touches = Director::getInstance()->getEventDispatcher();
    switch (phase) {
        case TouchPhase::Down:
            touches->touchBegan(0, point);
            break;
        case TouchPhase::Move:
            touches->touchMoved(0, point);
            break;
        case TouchPhase::Up:
            touches->touchEnded(0, point);
            break;
        case TouchPhase::Cancel:
            touches->touchCancelled(0, point);
            break;
    }
    if (recorder_) recorder_->touchApplied();
}

void Host::recordScriptLine(const std::string& line) {
    if (recorder_) recorder_->scriptLine(line);
}

void Host::enterBackground() {
    engine::Log::print("host: the app goes to the background");
    wentAway_ = std::chrono::steady_clock::now();
    // A phone's engine pauses the music of an app it sends away.
    engine::AudioEngine::pauseBackgroundMusic();
    app_.applicationDidEnterBackground();
    // The app may never come back: the store's main file gets every value.
    engine::UserDefault::getInstance()->suspend();
}

void Host::enterForeground() {
    engine::Log::print("host: the app comes back to the foreground");
    if (recorder_)
        recorder_->background(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - wentAway_).count());
    app_.applicationWillEnterForeground();
}

float Host::frame(float dt) {
    Director* director = Director::getInstance();
    if (!director->isAnimating()) return 0;
    const float used = director->consumeRestart() ? 0.0f : dt;
    director->mainLoop(used);
    return used;
}

void Host::countTime(double seconds) {
    runningTime_ += seconds;
    if (exitAfter_ && runningTime_ >= *exitAfter_ - 1e-9) done_ = true;
}
