#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

namespace engine {

class Ref;

// Timers by target and key. An interval timer fires each time its accumulated
// time reaches the interval and keeps the remainder, so ticks never drift; time
// is accumulated in double precision. Interval 0 fires every frame with the
// frame's dt. Timers of a paused target keep their accumulated time. A timer
// unscheduled inside a callback gets no further call, even later in the frame.
class Scheduler {
public:
    void schedule(const std::function<void(float)>& callback, Ref* target, float interval,
                  const std::string& key, bool paused);
    void unschedule(const std::string& key, const Ref* target);
    void unscheduleAllForTarget(const Ref* target);
    void unscheduleAll();
    bool isScheduled(const std::string& key, const Ref* target) const;

    void pauseTarget(const Ref* target);
    void resumeTarget(const Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Advances every timer by dt seconds.
    void update(float dt);

private:
    struct Timer {
        Ref* target;
        std::string key;
        std::function<void(float)> callback;
        double interval;
        double elapsed;
        bool removed;
    };

    void fire(Timer& timer, float dt);

    std::vector<std::shared_ptr<Timer>> timers_;
    std::unordered_set<const Ref*> pausedTargets_;
};

}  // namespace engine
