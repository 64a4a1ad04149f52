#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/RefPtr.h"

namespace engine {

class MainThreadQueue;

// GET requests performed by libcurl on one worker thread, strictly in the order
// sent. Every answer is delivered on the main thread through the Director's
// main-thread queue, to the request's callback. Only http and https are spoken,
// also when following redirects; a body over 8 MiB fails the request.
class HttpClient {
public:
    static constexpr size_t kMaxBodyBytes = size_t{8} * 1024 * 1024;

    static HttpClient* getInstance();

    // Queues the request; main thread only. The request and its target stay
    // retained until the answer has been delivered (or the client shuts down).
    void send(HttpRequest* request);

    // Applies to requests sent afterwards. Defaults: 10 s to connect, 30 s in all.
    // A value that is not positive is logged and the call ignored.
    void setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds whole);

    // Stops the worker; main thread only. A transfer in flight is abandoned and
    // neither it nor any queued, held or undelivered request gets a callback;
    // answers are no longer held. The next send starts a fresh worker.
    void shutdown();

    // Requests sent and not yet delivered to their callback; main thread only.
    [[nodiscard]] size_t getPendingCount() const { return pending_; }

    // Told on the main thread of every answer just before it is handed to its
    // request's callback: the request's number (1 for the first sent, counting
    // on across shutdowns) and its address. Empty: nobody is told.
    using AnswerObserver = std::function<void(uint64_t number, const std::string& url)>;
    void setAnswerObserver(AnswerObserver observer) { observer_ = std::move(observer); }

    // From now on an answer reaches its callback only once released: a replay
    // hands each answer to the game at the frame the recorded run got it.
    // Answers already waiting in the main-thread queue are held as well.
    void holdAnswers();
    [[nodiscard]] bool isHoldingAnswers() const { return holding_; }
    // Requests sent since the process started; main thread only.
    [[nodiscard]] uint64_t getSentCount() const { return sent_; }
    enum class Release { Released, NotSent, TimedOut };
    // Releases the answers up to request `number`, waiting up to `limit` for
    // that one to arrive; they are handed over at the next drain of the
    // main-thread queue. Main thread only.
    Release releaseAnswer(uint64_t number, std::chrono::milliseconds limit);

private:
    // What the worker needs to perform a request: plain values, which it may
    // copy without touching a reference count.
    struct Transfer {
        std::string url;
        std::chrono::milliseconds connectTimeout{0};
        std::chrono::milliseconds wholeTimeout{0};
    };
    // A queued request. The references are taken and dropped on the main
    // thread only; the worker moves a job (which leaves the counts alone) into
    // the task it posts, and the task drops them where it is destroyed.
    struct Job {
        RefPtr<HttpRequest> request;
        RefPtr<Ref> target;
        Transfer transfer;
        MainThreadQueue* queue = nullptr;
        uint64_t generation = 0;
        uint64_t number = 0;
    };
    struct Answer {
        Job job;
        HttpResponse::Result result;
    };

    HttpClient();

    void startWorker();
    void stopWorker();
    static void stopWorkerAtExit();
    void workerLoop();
    bool waitForTransfer(Transfer& transfer);
    HttpResponse::Result perform(const Transfer& transfer);
    void post(Answer answer);
    // On the main thread: hands the answer over, or keeps it while held.
    void arrive(Answer answer);
    void deliver(const Job& job, HttpResponse::Result result);

    // curl handles, kept opaque so that no header of the engine names curl.
    void* multi_ = nullptr;
    void* easy_ = nullptr;

    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wakeUp_;
    // The front job is the one in flight; it leaves the queue once its answer is posted.
    std::deque<Job> jobs_;
    std::atomic<bool> stopping_{false};
    // Answers the worker has posted to the main-thread queue, all generations
    // counted; guarded by mutex_.
    uint64_t finished_ = 0;
    std::condition_variable answered_;

    // Main thread only.
    uint64_t generation_ = 0;
    size_t pending_ = 0;
    uint64_t sent_ = 0;
    bool holding_ = false;
    // While holding: answers up to this request number may be handed over.
    uint64_t released_ = 0;
    std::deque<Answer> held_;
    AnswerObserver observer_;
    std::chrono::milliseconds connectTimeout_{10000};
    std::chrono::milliseconds wholeTimeout_{30000};
};

}  // namespace engine
