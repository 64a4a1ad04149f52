#pragma once

#include <string>
#include <vector>

#include "engine/platform/HttpRequest.h"
#include "engine/platform/Ref.h"
#include "engine/platform/RefPtr.h"

namespace engine {

// The answer to one HttpRequest, handed to its callback on the main thread.
class HttpResponse : public Ref {
public:
    // The outcome of a transfer as the worker reports it.
    struct Result {
        bool succeeded = false;
        long responseCode = 0;
        std::vector<char> data;
        std::string error;
    };

    [[nodiscard]] static HttpResponse* create(HttpRequest* request, Result result);

    // True when the transfer completed and the server answered with a 2xx status.
    [[nodiscard]] bool isSucceed() const { return result_.succeeded; }
    // The HTTP status of the last answer received; 0 when no server answered.
    [[nodiscard]] long getResponseCode() const { return result_.responseCode; }
    [[nodiscard]] const std::vector<char>& getResponseData() const { return result_.data; }
    [[nodiscard]] std::string getResponseDataString() const {
        return std::string(result_.data.begin(), result_.data.end());
    }
    // What went wrong ("" on success): the transfer error, or "HTTP status N".
    [[nodiscard]] const std::string& getErrorBuffer() const { return result_.error; }
    [[nodiscard]] HttpRequest* getHttpRequest() const { return request_.get(); }

    [[nodiscard]] bool init(HttpRequest* request, Result result);

private:
    RefPtr<HttpRequest> request_;
    Result result_;
};

}  // namespace engine
