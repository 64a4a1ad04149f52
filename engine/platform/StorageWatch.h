#pragma once

#include <functional>
#include <string>

namespace engine {

// Where the platform layer reports a write that the storage refused (a full
// or read-only data folder): the store and the file writer call `refused`,
// and the game, which registered a handler, tells the player. Main thread only.
class StorageWatch {
public:
    using Handler = std::function<void(const std::string& what)>;

    // Replaces the handler; an empty one only logs.
    static void setHandler(Handler handler);
    // Logs "storage: cannot write WHAT" and calls the handler with `what`.
    static void refused(const std::string& what);
};

}  // namespace engine
