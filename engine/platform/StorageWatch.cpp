/*
 * Logs each refused write and then passes it to one process-wide handler, which lives in a heap
 * object that is never deleted, so it outlasts static destruction.
 */
#include "engine/platform/StorageWatch.h"

#include <utility>

#include "engine/platform/Log.h"

namespace engine {

namespace {
StorageWatch::Handler& handler() {
    static StorageWatch::Handler* current = new StorageWatch::Handler();
    return *current;
}
}  // namespace

void StorageWatch::setHandler(Handler next) { handler() = std::move(next); }

void StorageWatch::refused(const std::string& what) {
    Log::print("storage: cannot write %s", what.c_str());
    // A copy: the handler may replace itself.
    const Handler call = handler();
    if (call) call(what);
}

}  // namespace engine
