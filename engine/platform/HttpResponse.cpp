/*
 * Builds the answer passed to a request's callback: the worker's result is moved in, and the
 * request is retained until the response dies.
 */
#include "engine/platform/HttpResponse.h"

#include <utility>

namespace engine {

HttpResponse* HttpResponse::create(HttpRequest* request, Result result) {
    return createAutoreleased<HttpResponse>(request, std::move(result));
}

bool HttpResponse::init(HttpRequest* request, Result result) {
    request_.reset(request);
    result_ = std::move(result);
    return true;
}

}  // namespace engine
