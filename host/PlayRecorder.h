#pragma once

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "host/TouchPhase.h"

class Host;

// Writes what is played as a script that replays it: touches, the outcomes
// picked on the simulated platform, visits to the background and the
// promotion server's answers, each after a "wait" for the frames run since the
// line before. Every line is written and flushed once it is known, so a run
// that crashes leaves its play up to the crash.
// - A down and an up on one frame and point become one "tap".
// - A touch that starts while the platform shows a panel reaches only the
//   panel; when it picks an outcome, the outcome's own line ("ad close")
//   stands for the touch, so the replay does not depend on where the panel's
//   buttons are. A touch that picks nothing (a leaderboard's Close) is kept.
// - An answer is marked before the frame that handed it to the game.
class PlayRecorder {
public:
    // Opens `path` for writing (replacing it) and writes `header`; nullptr with
    // `error` set when the file cannot be written.
    static std::unique_ptr<PlayRecorder> open(const std::string& path, const std::string& header,
                                              std::string& error);
    ~PlayRecorder();
    PlayRecorder(const PlayRecorder&) = delete;
    PlayRecorder& operator=(const PlayRecorder&) = delete;

    // Starts listening to the host, the platform stand-ins and the HTTP client.
    void attach(Host& host);

    // Before the touch is handed to the game, and once it has been.
    void touch(TouchPhase phase, const engine::Vec2& point);
    void touchApplied();
    // An outcome picked on the simulated platform, as its script line.
    void platformAnswer(const std::string& line);
    // The answer to the `request`-th request sent, just before the game gets it.
    void networkAnswer(uint64_t request, const std::string& url);
    // A script line written as it is.
    void scriptLine(const std::string& line);
    // The app came back after `seconds` in the background.
    void background(double seconds);
    // Writes what is still held and the wait up to the last frame run; the
    // destructor does it too.
    void finish();

private:
    struct Event {
        unsigned long frame = 0;
        std::string line;
        bool isTouch = false;
        TouchPhase phase = TouchPhase::Down;
        engine::Vec2 point;
    };

    PlayRecorder(FILE* file, std::string path);
    static unsigned long framesRun();
    void add(Event event);
    // A line that is not a touch.
    void addLine(std::string line);
    // Writes the events that are settled; with `all`, every one.
    void flush(bool all);
    void write(unsigned long frame, const std::string& line);
    void writeWait(unsigned long frames);

    FILE* file_;
    std::string path_;
    Host* host_ = nullptr;
    unsigned long firstFrame_;
    unsigned long writtenFrame_ = 0;
    std::vector<Event> pending_;
    // A touch that started on a panel: its lines wait until it ends.
    bool holding_ = false;
    bool touchEnded_ = false;
    bool answeredDuringTouch_ = false;
    bool finished_ = false;
};
