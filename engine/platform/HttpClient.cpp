#include "engine/platform/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/platform/HttpRequest.h"
#include "engine/platform/Log.h"
#include "engine/platform/MainThreadQueue.h"

namespace engine {

namespace {

constexpr int kMaxRedirects = 10;
constexpr int kPollMilliseconds = 1000;

struct BodySink {
    std::vector<char>* data;
    bool overflowed = false;
};

// Refuses to grow the body past the limit: returning short makes curl abort the
// transfer, so an endless or huge answer is never buffered.
size_t writeBody(char* bytes, size_t size, size_t count, void* userData) {
    auto* sink = static_cast<BodySink*>(userData);
    size_t length = size * count;
    // The limit itself is allowed: with 8388000 bytes stored, 608 more reach 8388608 and are kept,
    // while 609 are refused.
    if (sink->data->size() + length > HttpClient::kMaxBodyBytes) {
        // Lets perform report the size limit instead of curl's general write error.
        sink->overflowed = true;
        return 0;
    }
    sink->data->insert(sink->data->end(), bytes, bytes + length);
    return length;
}

CURLM* multiHandle(void* handle) { return static_cast<CURLM*>(handle); }
CURL* easyHandle(void* handle) { return static_cast<CURL*>(handle); }

}  // namespace

HttpClient* HttpClient::getInstance() {
    static HttpClient* instance = new HttpClient();
    return instance;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    std::atexit(&HttpClient::stopWorkerAtExit);
}

void HttpClient::setTimeouts(std::chrono::milliseconds connect, std::chrono::milliseconds whole) {
    // curl reads 0 as "no limit", which would let a silent server hold the worker forever.
    if (connect.count() <= 0 || whole.count() <= 0) {
        Log::print("HttpClient: ignoring time-outs %lld ms / %lld ms, both must be positive",
                   static_cast<long long>(connect.count()), static_cast<long long>(whole.count()));
        return;
    }
    connectTimeout_ = connect;
    wholeTimeout_ = whole;
}

void HttpClient::send(HttpRequest* request) {
    if (request == nullptr) {
        Log::print("HttpClient: send without a request");
        return;
    }
    Job job;
    job.request = request;
    job.target = request->getTarget();
    job.transfer = {request->getUrl(), connectTimeout_, wholeTimeout_};
    job.queue = &MainThreadQueue::getInstance();
    job.generation = generation_;
    job.number = ++sent_;
    ++pending_;
    if (!worker_.joinable()) startWorker();
    {
        std::lock_guard<std::mutex> lock(mutex_);
        jobs_.push_back(std::move(job));
    }
    wakeUp_.notify_one();
}

void HttpClient::startWorker() {
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    // Must be reset before the thread starts, or a worker started after a shutdown would leave at
    // once.
    stopping_ = false;
    worker_ = std::thread(&HttpClient::workerLoop, this);
}

void HttpClient::shutdown() {
    stopWorker();
    ++generation_;
    pending_ = 0;
    held_.clear();
    holding_ = false;
    released_ = 0;
    std::deque<Job> abandoned;
    std::lock_guard<std::mutex> lock(mutex_);
    finished_ += jobs_.size();
    abandoned.swap(jobs_);
}

void HttpClient::holdAnswers() { holding_ = true; }

HttpClient::Release HttpClient::releaseAnswer(uint64_t number, std::chrono::milliseconds limit) {
    if (number == 0 || number > sent_) return Release::NotSent;
    {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!answered_.wait_for(lock, limit, [this, number] { return finished_ >= number; }))
            return Release::TimedOut;
    }
    released_ = std::max(released_, number);
    // Answers still in the main-thread queue go through once it is drained;
    // those already held are queued again behind them.
    while (!held_.empty() && held_.front().job.number <= released_) {
        post(std::move(held_.front()));
        held_.pop_front();
    }
    return Release::Released;
}

void HttpClient::stopWorker() {
    if (!worker_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Set under the mutex although it is atomic; otherwise the worker could test its
        // condition, miss the notification and sleep on.
        stopping_ = true;
    }
    wakeUp_.notify_one();
    // The notification above ends a wait for jobs; this call ends a wait inside curl_multi_poll.
    curl_multi_wakeup(multiHandle(multi_));
    worker_.join();
    // The worker uses these handles until it ends, so they may be freed only after the join.
    curl_easy_cleanup(easyHandle(easy_));
    curl_multi_cleanup(multiHandle(multi_));
    easy_ = nullptr;
    multi_ = nullptr;
}

// At process exit only the thread is stopped: the queued requests stay
// referenced by the client, whose objects may belong to a world being torn down.
void HttpClient::stopWorkerAtExit() { getInstance()->stopWorker(); }

void HttpClient::workerLoop() {
    Transfer transfer;
    while (waitForTransfer(transfer)) {
        HttpResponse::Result result = perform(transfer);
        if (stopping_) return;
        Answer answer;
        answer.result = std::move(result);
        {
            std::lock_guard<std::mutex> lock(mutex_);
            answer.job = std::move(jobs_.front());
            jobs_.pop_front();
        }
        post(std::move(answer));
        // Counted once posted: an answer released after this reaches the
        // game at the very next drain.
        {
            std::lock_guard<std::mutex> lock(mutex_);
            ++finished_;
        }
        answered_.notify_all();
    }
}

void HttpClient::post(Answer answer) {
    MainThreadQueue* queue = answer.job.queue;
    queue->post([this, answer = std::move(answer)]() mutable { arrive(std::move(answer)); });
}

void HttpClient::arrive(Answer answer) {
    if (holding_ && answer.job.number > released_ && answer.job.generation == generation_) {
        held_.push_back(std::move(answer));
        return;
    }
    deliver(answer.job, std::move(answer.result));
}

// Copies the front job's transfer (the job stays queued while in flight);
// false once stopping.
bool HttpClient::waitForTransfer(Transfer& transfer) {
    std::unique_lock<std::mutex> lock(mutex_);
    wakeUp_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    // Stopping takes precedence over jobs that are still queued.
    if (stopping_) return false;
    transfer = jobs_.front().transfer;
    return true;
}

HttpResponse::Result HttpClient::perform(const Transfer& job) {
    HttpResponse::Result result;
    CURL* easy = easyHandle(easy_);
    CURLM* multi = multiHandle(multi_);
    char errorBuffer[CURL_ERROR_SIZE] = "";
    BodySink sink{&result.data};

    // Clears the options of the previous request; curl keeps its open connections, which the next
    // request may reuse.
    curl_easy_reset(easy);
    curl_easy_setopt(easy, CURLOPT_URL, job.url.c_str());
    curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    // Keeps curl from using signals for time-outs, which do not suit a program with several
    // threads.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorBuffer);
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(job.connectTimeout.count()));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(job.wholeTimeout.count()));
    // Stops a body whose announced length is too large; writeBody catches one that announces none.
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(kMaxBodyBytes));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &writeBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, &sink);

    // The multi interface lets shutdown wake the wait at once instead of
    // waiting for a slow server.
    CURLcode code = CURLE_FAILED_INIT;
    curl_multi_add_handle(multi, easy);
    int running = 1;
    while (running > 0 && !stopping_) {
        if (curl_multi_perform(multi, &running) != CURLM_OK) break;
        if (running > 0) curl_multi_poll(multi, nullptr, 0, kPollMilliseconds, nullptr);
    }
    int pending = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &pending)) {
        if (message->msg == CURLMSG_DONE) code = message->data.result;
    }
    // The easy handle must leave the multi handle before the next perform can add it again.
    curl_multi_remove_handle(multi, easy);

    curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.responseCode);
    if (code != CURLE_OK) {
        // A broken transfer loses its partial body, whereas an answer with an error status, such
        // as 404, keeps the body it came with.
        result.data.clear();
        if (sink.overflowed) {
            result.error = "response body larger than " + std::to_string(kMaxBodyBytes) + " bytes";
        } else {
            // curl may leave the buffer empty; the general text for the code then serves as the
            // reason.
            result.error = errorBuffer[0] != '\0' ? errorBuffer : curl_easy_strerror(code);
        }
    } else if (result.responseCode < 200 || result.responseCode > 299) {
        result.error = "HTTP status " + std::to_string(result.responseCode);
    } else {
        result.succeeded = true;
    }
    return result;
}

void HttpClient::deliver(const Job& job, HttpResponse::Result result) {
    if (job.generation != generation_) return;
    --pending_;
    if (observer_) observer_(job.number, job.transfer.url);
    // Every failure is logged with its reason, also for requests nobody
    // answers; the query is left out, since it may carry the player's data.
    if (!result.succeeded) {
        const std::string& url = job.transfer.url;
        Log::print("HttpClient: GET %s failed: %s", url.substr(0, url.find('?')).c_str(),
                   result.error.c_str());
    }
    const HttpRequest::Callback& callback = job.request->getResponseCallback();
    if (!callback) return;
    callback(this, HttpResponse::create(job.request.get(), std::move(result)));
}

}  // namespace engine
