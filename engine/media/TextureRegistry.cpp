/*
 * Keeps listeners in a map under rising handles and passes a destroyed texture's id to them in the
 * order they subscribed.
 */
#include "engine/media/TextureRegistry.h"

#include <utility>
#include <vector>

namespace engine {

TextureRegistry* TextureRegistry::getInstance() {
    static TextureRegistry* registry = new TextureRegistry();
    return registry;
}

int TextureRegistry::subscribe(Listener listener) {
    const int handle = nextHandle_++;
    listeners_[handle] = std::move(listener);
    return handle;
}

void TextureRegistry::unsubscribe(int handle) { listeners_.erase(handle); }

void TextureRegistry::textureDestroyed(uint64_t textureId) {
    // A listener may unsubscribe (a renderer being destroyed) while we notify.
    std::vector<Listener> snapshot;
    snapshot.reserve(listeners_.size());
    for (const auto& entry : listeners_) snapshot.push_back(entry.second);
    // A listener that subscribes during this loop is not in the snapshot and first hears of the
    // next texture.
    for (const Listener& listener : snapshot) listener(textureId);
}

}  // namespace engine
