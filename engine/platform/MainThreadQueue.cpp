/*
 * Passes closures from posting threads to the draining thread through one vector guarded by a
 * mutex.
 */
#include "engine/platform/MainThreadQueue.h"

namespace engine {

MainThreadQueue& MainThreadQueue::getInstance() {
    static MainThreadQueue* queue = new MainThreadQueue();
    return *queue;
}

void MainThreadQueue::post(std::function<void()> task) {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.push_back(std::move(task));
}

void MainThreadQueue::drain() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Taking the whole batch lets tasks run without the lock, so a task may call post without
        // deadlocking.
        batch.swap(tasks_);
    }
    for (auto& task : batch) {
        task();
    }
}

bool MainThreadQueue::empty() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return tasks_.empty();
}

void MainThreadQueue::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    tasks_.clear();
}

}  // namespace engine
