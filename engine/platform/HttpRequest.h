#pragma once

#include <functional>
#include <string>

#include "engine/platform/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

// One GET request for HttpClient: the address, a tag the caller reads back from
// the answer, the callback that receives the answer on the main thread, and an
// optional target object the client keeps alive until the answer is delivered.
// The request must not be changed after it has been sent.
class HttpRequest : public Ref {
public:
    using Callback = std::function<void(HttpClient*, HttpResponse*)>;

    [[nodiscard]] static HttpRequest* create();

    void setUrl(const std::string& url) { url_ = url; }
    [[nodiscard]] const std::string& getUrl() const { return url_; }

    void setTag(const std::string& tag) { tag_ = tag; }
    [[nodiscard]] const std::string& getTag() const { return tag_; }

    void setResponseCallback(Callback callback) { callback_ = std::move(callback); }
    [[nodiscard]] const Callback& getResponseCallback() const { return callback_; }

    // The object the callback works on; retained from send until delivery.
    void setTarget(Ref* target) { target_ = target; }
    [[nodiscard]] Ref* getTarget() const { return target_; }

    [[nodiscard]] bool init() { return true; }

private:
    std::string url_;
    std::string tag_;
    Callback callback_;
    Ref* target_ = nullptr;
};

}  // namespace engine
