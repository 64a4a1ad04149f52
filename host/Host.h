#pragma once

#include <chrono>
#include <optional>
#include <string>

#include "engine/base/Vec2.h"
#include "host/HostSignals.h"
#include "host/TouchPhase.h"

namespace engine {
class Application;
}
class PlayRecorder;

// Drives the director frame by frame, headless or in a window. Scripts and the
// plain run go through runFor; the run ends on quit, when the window closes or
// when --exit-after is reached.
class Host {
public:
    Host(engine::Application& app, std::optional<double> exitAfter);
    virtual ~Host() = default;

    // Runs frames until `seconds` of game time have passed; false once the run
    // has ended.
    virtual bool runFor(double seconds) = 0;
    // Frame size in pixels (what screenshots are taken at).
    [[nodiscard]] int frameWidth() const;
    [[nodiscard]] int frameHeight() const;

    // The app leaves for `seconds` of wall-clock time, then comes back.
    void visitBackground(double seconds);
    void requestQuit() { done_ = true; }
    // Hands the touch to the game: at once headless; in the window through
    // SDL's event queue, as the mouse's are.
    virtual void touch(TouchPhase phase, const engine::Vec2& point) { applyTouch(phase, point); }
    // Told of every touch and visit to the background; nullptr: nobody.
    void setRecorder(PlayRecorder* recorder) { recorder_ = recorder; }
    // A script line that changes the game and is not a touch, an answer or a
    // visit to the background ("set-store"): the recorder writes it as it is.
    void recordScriptLine(const std::string& line);
    // Also once a stop signal has arrived.
    [[nodiscard]] bool isDone() const { return done_ || HostSignals::received() != 0; }

protected:
    // The touch reaches the game's touch dispatcher (and the recorder).
    void applyTouch(TouchPhase phase, const engine::Vec2& point);
    void enterBackground();
    void enterForeground();
    // One mainLoop when the loop is running; dt 0 for the first frame after a
    // restart. Returns the dt the frame got (0 when none ran).
    float frame(float dt);
    // Counts running time towards --exit-after; ends the run when it is reached.
    void countTime(double seconds);

private:
    engine::Application& app_;
    std::optional<double> exitAfter_;
    PlayRecorder* recorder_ = nullptr;
    std::chrono::steady_clock::time_point wentAway_;
    double runningTime_ = 0;
    bool done_ = false;
};
