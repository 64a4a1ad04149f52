/*
 * Creates blank autoreleased requests, whose URL and callback are set before sending.
 */
#include "engine/platform/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() { return createAutoreleased<HttpRequest>(); }

}  // namespace engine
