#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

// Tasks handed to the main thread by worker threads (HTTP answers, plugin
// callbacks). Any thread may post; the Director drains the queue at the start of
// every frame, on the main thread, in the order the tasks were posted.
class MainThreadQueue {
public:
    // The process-wide queue; created on first use and never destroyed.
    static MainThreadQueue& getInstance();

    void post(std::function<void()> task);
    // Runs every task posted before the call; tasks posted while draining wait
    // for the next drain.
    void drain();
    bool empty() const;
    void clear();

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> tasks_;
};

}  // namespace engine
