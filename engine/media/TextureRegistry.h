#pragma once

#include <cstdint>
#include <functional>
#include <map>

namespace engine {

// Tells renderers when a Texture goes away, so they can free the GPU or
// software copy they keep under its id. Main thread only.
class TextureRegistry {
public:
    using Listener = std::function<void(uint64_t textureId)>;

    static TextureRegistry* getInstance();

    // Returns a handle for unsubscribe.
    int subscribe(Listener listener);
    void unsubscribe(int handle);
    // Called by the Texture destructor.
    void textureDestroyed(uint64_t textureId);

private:
    TextureRegistry() = default;

    std::map<int, Listener> listeners_;
    int nextHandle_ = 1;
};

}  // namespace engine
