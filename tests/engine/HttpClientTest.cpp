/*
 * Runs the engine's HTTP client against servers on the local machine and checks what reaches the
 * callbacks. A test sets up handlers, sends a request and then drives the Director's main loop by
 * hand, because answers are handed over while a frame runs. The callback copies the outcome into a
 * local of the test, which is checked once the frames stop. The client is one shared instance, so
 * whatever a test changes on it has to be undone before the next one starts.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Director.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/UrlEncoding.h"
#include "tests/support/EngineTest.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/SilentPort.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using Clock = std::chrono::steady_clock;

// The step handed to mainLoop. Real frames follow each other after a sleep of about 1 ms, so waits
// are measured with Clock and not by counting frames.
constexpr float kFrame = 1.0f / 60;

// What a callback saw, copied out of the response.
struct Answer {
    bool delivered = false;
    bool success = false;
    // Starts at -1 because 0 is what the client reports when no HTTP status came back; a callback
    // that never ran can't be mistaken for a failed connection.
    long code = -1;
    std::string body;
    std::string error;
    std::string tag;
};

// Counts its own destruction so tests can see who keeps it alive.
class Probe : public engine::Ref {
public:
    explicit Probe(bool* destroyed) : destroyed_(destroyed) {}
    ~Probe() override { *destroyed_ = true; }

private:
    // Points at a bool owned by the test. It must outlive the probe, whose destructor writes
    // through it.
    bool* destroyed_;
};

class HttpClientTest : public testsupport::EngineTest {
protected:
    // The client is stopped first, so no pending callback can write into locals of a test that has
    // already returned. The time-outs are restored because the shared client outlives the fixture.
    void TearDown() override {
        client()->shutdown();
        client()->setTimeouts(10s, 30s);
        EngineTest::TearDown();
    }

    static HttpClient* client() { return HttpClient::getInstance(); }

    // Sends a GET whose callback fills `answer`.
    static HttpRequest* send(const std::string& url, Answer* answer, engine::Ref* target = nullptr) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(url);
        // Built from the URL so a test can tell that the response leads back to the very request
        // it belongs to.
        request->setTag("tag:" + url);
        request->setTarget(target);
        // Only the pointer is captured, so the Answer has to stay in place until the callback has
        // run or the client has been shut down.
        request->setResponseCallback([answer](HttpClient*, HttpResponse* response) {
            answer->delivered = true;
            answer->success = response->isSucceed();
            answer->code = response->getResponseCode();
            answer->body = response->getResponseDataString();
            answer->error = response->getErrorBuffer();
            answer->tag = response->getHttpRequest()->getTag();
        });
        client()->send(request);
        return request;
    }

    // Runs frames until `done` holds or `limit` of wall-clock time has passed;
    // returns the longest single frame.
    static Clock::duration runFramesUntil(const std::function<bool()>& done, Clock::duration limit = 10s) {
        // The condition is checked before each frame, so one that already holds runs no frame at
        // all, and one that is always false simply runs frames for the whole limit. Running out of
        // time isn't reported: callers check the outcome themselves.
        Clock::duration longest{0};
        const Clock::time_point deadline = Clock::now() + limit;
        while (!done() && Clock::now() < deadline) {
            const Clock::time_point start = Clock::now();
            engine::Director::getInstance()->mainLoop(kFrame);
            // Taken before the sleep, so the result covers only the work done inside mainLoop.
            longest = std::max(longest, Clock::now() - start);
            std::this_thread::sleep_for(1ms);
        }
        return longest;
    }

    static Answer fetch(const std::string& url) {
        Answer answer;
        send(url, &answer);
        // If the default 10 s pass without an answer, delivered is still false, which is why
        // callers assert it before looking at the other fields.
        runFramesUntil([&] { return answer.delivered; });
        return answer;
    }

    // Google Test builds a new fixture for each test, so handlers registered in one test don't
    // exist in the next.
    testsupport::LoopbackServer server_;
};

struct StatusCase {
    const char* name;
    int status;
    const char* body;
    bool success;
    const char* error;
};

TEST_F(HttpClientTest, StatusDecidesSuccess) {
    // An error status still delivers its body: the 404 case expects success to be false, the code
    // 404, the body "missing" and the error "HTTP status 404".
    const StatusCase cases[] = {
        {"ok", 200, "hello world", true, ""},
        {"no-content", 204, "", true, ""},
        {"not-found", 404, "missing", false, "HTTP status 404"},
        {"server-error", 500, "broken", false, "HTTP status 500"},
    };
    for (const StatusCase& c : cases) {
        server_.server().Get("/" + std::string(c.name), [c](const httplib::Request&, httplib::Response& res) {
            res.status = c.status;
            // A 204 response carries no body, so none is set and the expected text is empty.
            if (c.status != 204) res.set_content(c.body, "text/plain");
        });
    }
    for (const StatusCase& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string url = server_.url("/" + std::string(c.name));
        Answer answer = fetch(url);
        ASSERT_TRUE(answer.delivered);
        EXPECT_EQ(answer.success, c.success);
        EXPECT_EQ(answer.code, c.status);
        EXPECT_EQ(answer.body, c.body);
        EXPECT_EQ(answer.error, c.error);
        EXPECT_EQ(answer.tag, "tag:" + url);
        // A failure is also logged with its reason, for callers that log only the status.
        EXPECT_EQ(logged("HttpClient: GET " + url + " failed: " + c.error), !c.success);
    }
}

TEST_F(HttpClientTest, RefusedConnectionFailsWithoutStatus) {
    std::string url;
    {
        // The port is held only within this block. Once it is given up nothing listens there, and
        // the URL leads to a refused connection.
        testsupport::SilentPort closed;
        url = closed.url("/");
    }
    Answer answer = fetch(url);
    ASSERT_TRUE(answer.delivered);
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(answer.code, 0);
    EXPECT_FALSE(answer.error.empty());
}

TEST_F(HttpClientTest, SilentServerTimesOutWhileFramesKeepRunning) {
    testsupport::SilentPort silent;
    const auto wholeTimeout = 400ms;
    client()->setTimeouts(1s, wholeTimeout);
    // This call must leave the previous values in force. If the zeros were accepted, the request
    // would still be pending when runFramesUntil gives up after 10 s, and the delivered check
    // would fail.
    client()->setTimeouts(0ms, 0ms);  // curl would read these as "wait forever"
    Answer answer;
    send(silent.url("/never"), &answer);
    const Clock::time_point start = Clock::now();
    const Clock::duration longestFrame = runFramesUntil([&] { return answer.delivered; });
    const Clock::duration waited = Clock::now() - start;

    ASSERT_TRUE(answer.delivered);
    EXPECT_FALSE(answer.success);
    EXPECT_EQ(answer.code, 0);
    EXPECT_FALSE(answer.error.empty());
    // The lower bound shows that the failure came from the time-out and not from an early
    // connection error.
    EXPECT_GE(waited, wholeTimeout);
    // No frame may take 100 ms, a quarter of the time-out. A transfer that blocked the main thread
    // would make one frame last about 400 ms.
    EXPECT_LT(longestFrame, wholeTimeout / 4);
    EXPECT_TRUE(logged("HttpClient: GET " + silent.url("/never") + " failed: " + answer.error));
    EXPECT_TRUE(logged("HttpClient: ignoring time-outs 0 ms / 0 ms"));
}

struct BodySizeCase {
    const char* name;
    size_t bytes;
    bool chunked;  // no Content-Length: only the running count can stop it
    bool success;
};

TEST_F(HttpClientTest, BodiesOverEightMebibytesFail) {
    const size_t limit = HttpClient::kMaxBodyBytes;
    // A body of exactly the limit must still pass, so the bound is inclusive. Each size is sent
    // with and without a declared length, as the client has to catch both.
    const BodySizeCase cases[] = {
        {"at-limit", limit, false, true},
        {"at-limit-chunked", limit, true, true},
        {"nine-mib", 9u * 1024u * 1024u, false, false},
        {"nine-mib-chunked", 9u * 1024u * 1024u, true, false},
    };
    for (const BodySizeCase& c : cases) {
        server_.server().Get("/" + std::string(c.name), [c](const httplib::Request&, httplib::Response& res) {
            if (!c.chunked) {
                res.set_content(std::string(c.bytes, 'x'), "application/octet-stream");
                return;
            }
            res.set_chunked_content_provider(
                "application/octet-stream", [c](size_t offset, httplib::DataSink& sink) {
                    // The offset counts the bytes already sent, so the last piece shrinks to what
                    // is left. Nine MiB is 9437184 bytes, which makes 144 full pieces of 65536.
                    const std::string piece(std::min<size_t>(65536, c.bytes - offset), 'x');
                    // A write fails once the client has dropped the connection; returning false
                    // then ends the transfer.
                    if (!sink.write(piece.data(), piece.size())) return false;
                    // Without a declared length, the end of the body has to be signalled
                    // explicitly.
                    if (offset + piece.size() == c.bytes) sink.done();
                    return true;
                });
        });
    }
    for (const BodySizeCase& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answer = fetch(server_.url("/" + std::string(c.name)));
        ASSERT_TRUE(answer.delivered);
        EXPECT_EQ(answer.success, c.success);
        // A body that grows too large is discarded whole; the callback doesn't get the part that
        // had already arrived.
        EXPECT_EQ(answer.body.size(), c.success ? c.bytes : 0u);
        EXPECT_EQ(answer.error.empty(), c.success) << answer.error;
        EXPECT_EQ(logged("/" + std::string(c.name) + " failed: " + answer.error), !c.success);
    }
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAreSpokenAlsoOnRedirects) {
    server_.server().Get("/target", [](const httplib::Request&, httplib::Response& res) {
        res.set_content("arrived", "text/plain");
    });
    server_.server().Get(
        "/hop", [](const httplib::Request&, httplib::Response& res) { res.set_redirect("/target"); });
    server_.server().Get("/to-file", [](const httplib::Request&, httplib::Response& res) {
        res.set_redirect("file:///etc/passwd");
    });

    Answer followed = fetch(server_.url("/hop"));
    EXPECT_TRUE(followed.success);
    // The status is that of the final response, not of the redirect that led to it.
    EXPECT_EQ(followed.code, 200);
    EXPECT_EQ(followed.body, "arrived");

    // The first URL starts as plain HTTP and turns into a file URL only through the redirect, so a
    // check of the initial scheme alone would miss it.
    const std::string refused[] = {server_.url("/to-file"), "file:///etc/passwd", "ftp://127.0.0.1/"};
    for (const std::string& url : refused) {
        SCOPED_TRACE(url);
        Answer answer = fetch(url);
        ASSERT_TRUE(answer.delivered);
        EXPECT_FALSE(answer.success);
        // Checked separately from success because a failed answer can still carry a body, as the
        // 404 case shows.
        EXPECT_EQ(answer.body.find("root:"), std::string::npos);
        EXPECT_FALSE(answer.error.empty());
    }
}

TEST_F(HttpClientTest, AnswersArriveInTheOrderSent) {
    std::vector<std::string> arrivals;
    // The handler runs on the server's side, off the test's thread, so arrivals needs a lock. The
    // delivered list needs none, since its callbacks run inside mainLoop on the test's own thread.
    std::mutex arrivalsMutex;
    server_.server().Get(R"(/n/(\d+))", [&](const httplib::Request& req, httplib::Response& res) {
        // Request 0 sleeps 2 * (10 - 0) = 20 ms and request 9 only 2 ms.
        const int n = std::stoi(req.matches[1]);
        // Earlier requests answer more slowly: parallel transfers would overtake them.
        std::this_thread::sleep_for(std::chrono::milliseconds(2 * (10 - n)));
        {
            std::lock_guard<std::mutex> lock(arrivalsMutex);
            arrivals.push_back(req.matches[1]);
        }
        res.set_content(req.matches[1], "text/plain");
    });

    std::vector<std::string> delivered;
    for (int n = 0; n < 10; ++n) {
        HttpRequest* request = HttpRequest::create();
        request->setUrl(server_.url("/n/" + std::to_string(n)));
        request->setResponseCallback([&delivered](HttpClient*, HttpResponse* response) {
            delivered.push_back(response->getResponseDataString());
        });
        client()->send(request);
    }
    runFramesUntil([&] { return delivered.size() == 10; });

    const std::vector<std::string> expected = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};
    EXPECT_EQ(delivered, expected);
    std::lock_guard<std::mutex> lock(arrivalsMutex);
    // Ordered delivery alone could also come from sorting finished answers; the order seen by the
    // server shows that the requests themselves went out in turn.
    EXPECT_EQ(arrivals, expected);
}

// A replay hands each answer to the game at a frame of its choosing: held
// answers wait (also those already in the main-thread queue) until released,
// and then reach their callback at the next frame, in the order sent.
TEST_F(HttpClientTest, HeldAnswersReachTheirCallbacksOnlyOnceReleased) {
    server_.server().Get(R"(/n/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.matches[1], "text/plain");
    });
    std::vector<uint64_t> observed;
    // Records the numbers in the order answers are handed over. It must stay empty while they are
    // merely held.
    client()->setAnswerObserver([&observed](uint64_t number, const std::string&) { observed.push_back(number); });
    Answer first;
    Answer second;
    send(server_.url("/n/1"), &first);
    // The first request is already on its way here, but no frame has run since it was sent, so its
    // answer must be held as well.
    client()->holdAnswers();
    send(server_.url("/n/2"), &second);
    // The count doubles as the number of the latest request: last is the second one and last - 1
    // the first. Working back from it keeps the test independent of where the count began.
    const uint64_t last = client()->getSentCount();
    // Both answers arrive while frames run; neither is handed over.
    runFramesUntil([] { return false; }, 300ms);
    EXPECT_FALSE(first.delivered);
    EXPECT_TRUE(observed.empty());

    EXPECT_EQ(client()->releaseAnswer(last - 1, 5s), HttpClient::Release::Released);
    EXPECT_FALSE(first.delivered) << "handed over at the next frame, not before";
    engine::Director::getInstance()->mainLoop(kFrame);
    EXPECT_TRUE(first.delivered);
    EXPECT_FALSE(second.delivered);
    EXPECT_EQ(observed, std::vector<uint64_t>{last - 1});

    // A number beyond the last request gives NotSent, which sets it apart from an answer that is
    // only late.
    EXPECT_EQ(client()->releaseAnswer(last + 1, 5s), HttpClient::Release::NotSent);
    EXPECT_EQ(client()->releaseAnswer(last, 5s), HttpClient::Release::Released);
    engine::Director::getInstance()->mainLoop(kFrame);
    EXPECT_EQ(second.body, "2");
    EXPECT_EQ(observed, (std::vector<uint64_t>{last - 1, last}));
    // The observer refers to a local vector, so it has to be removed from the shared client before
    // this test returns.
    client()->setAnswerObserver(nullptr);
}

TEST_F(HttpClientTest, ReleasingAnAnswerThatNeverComesTimesOut) {
    testsupport::SilentPort silent;
    Answer answer;
    client()->holdAnswers();
    send(silent.url("/never"), &answer);
    // No frame runs here: the call itself waits for the answer, and its 100 ms end long before the
    // transfer's own 30 s time-out.
    EXPECT_EQ(client()->releaseAnswer(client()->getSentCount(), 100ms), HttpClient::Release::TimedOut);
    EXPECT_FALSE(answer.delivered);
}

TEST_F(HttpClientTest, EncodedQueryValueReachesTheServerUnchanged) {
    server_.server().Get("/echo", [](const httplib::Request& req, httplib::Response& res) {
        res.set_content(req.get_param_value("q") + "|" + req.get_param_value("next"), "text/plain");
    });
    // Holds characters that have a meaning in a query, plus a two-byte UTF-8 letter. An unescaped
    // ampersand would cut q short, and the next parameter shows that the real separator still
    // works.
    const std::string value = "Ann Smith & co=1 50%/ok? caf\xC3\xA9";
    Answer answer = fetch(server_.url("/echo?q=" + engine::UrlEncoding::encodeQueryValue(value) + "&next=2"));
    EXPECT_TRUE(answer.success) << answer.error;
    EXPECT_EQ(answer.body, value + "|2");
}

TEST(UrlEncodingTest, KeepsUnreservedAndEscapesTheRest) {
    // Escaping works byte by byte, so the two bytes C3 A9 become %C3%A9, and a space becomes %20
    // rather than a plus sign. The last case passes its length because a string built from the
    // literal alone would stop at the zero byte.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"&=+?#/%", "%26%3D%2B%3F%23%2F%25"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {std::string("a\0b", 3), "a%00b"},
    };
    for (const auto& [raw, encoded] : cases) {
        EXPECT_EQ(engine::UrlEncoding::encodeQueryValue(raw), encoded) << raw;
    }
}

TEST_F(HttpClientTest, TargetStaysAliveUntilItsAnswerIsDelivered) {
    server_.server().Get(
        "/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    bool destroyed = false;
    bool aliveInCallback = false;
    auto* probe = new Probe(&destroyed);
    HttpRequest* request = HttpRequest::create();
    request->setUrl(server_.url("/ok"));
    request->setTarget(probe);
    request->setResponseCallback([&](HttpClient*, HttpResponse*) { aliveInCallback = !destroyed; });
    client()->send(request);
    // Gives up the test's own reference. From here only the one taken by the request keeps the
    // probe alive, so without it the next check would fail.
    probe->release();
    EXPECT_FALSE(destroyed);

    // Waits for the destruction and not for the callback, so it also proves that the client lets
    // go of the target after delivering.
    runFramesUntil([&] { return destroyed; });
    EXPECT_TRUE(aliveInCallback);
    EXPECT_TRUE(destroyed);
}

TEST_F(HttpClientTest, ShutdownAbandonsPendingRequestsWithoutCallbacks) {
    testsupport::SilentPort silent;
    bool inFlightDestroyed = false;
    bool queuedDestroyed = false;
    Answer inFlight;
    Answer queued;
    auto* inFlightTarget = new Probe(&inFlightDestroyed);
    auto* queuedTarget = new Probe(&queuedDestroyed);
    send(silent.url("/hang"), &inFlight, inFlightTarget);
    // Requests are sent one at a time, so this one stays queued behind the first, which never gets
    // an answer.
    send(silent.url("/behind"), &queued, queuedTarget);
    inFlightTarget->release();
    queuedTarget->release();
    // Gives the first request time to get under way, so that shutdown has to interrupt a running
    // transfer.
    runFramesUntil([] { return false; }, 100ms);

    const Clock::time_point start = Clock::now();
    client()->shutdown();
    EXPECT_LT(Clock::now() - start, 5s);  // the default 30 s time-out is not waited for
    // A few more frames would bring out a callback that had been posted late.
    runFramesUntil([] { return false; }, 50ms);

    EXPECT_FALSE(inFlight.delivered);
    EXPECT_FALSE(queued.delivered);
    // The targets must be released even though their callbacks never ran.
    EXPECT_TRUE(inFlightDestroyed);
    EXPECT_TRUE(queuedDestroyed);
}

TEST_F(HttpClientTest, AnswerPostedBeforeShutdownIsDroppedAndWorkerRestarts) {
    server_.server().Get(
        "/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("ok", "text/plain"); });
    Answer early;
    send(server_.url("/ok"), &early);
    // Wait for the answer to be queued for the main thread without running a frame.
    const Clock::time_point deadline = Clock::now() + 10s;
    while (engine::Director::getInstance()->getMainThreadQueue().empty() && Clock::now() < deadline) {
        std::this_thread::sleep_for(1ms);
    }
    client()->shutdown();
    // This frame would have delivered the answer that was waiting in the queue when shutdown was
    // called.
    engine::Director::getInstance()->mainLoop(kFrame);
    EXPECT_FALSE(early.delivered);

    // Nothing restarts the client explicitly; sending a new request after shutdown has to be
    // enough.
    Answer later = fetch(server_.url("/ok"));
    EXPECT_TRUE(later.success);
}

}  // namespace
