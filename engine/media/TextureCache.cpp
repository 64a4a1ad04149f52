/*
 * Keeps one texture per resolved path, so names that resolve to the same file share it. The map
 * holds a reference until the entry is removed.
 */
#include "engine/media/TextureCache.h"

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

TextureCache* TextureCache::getInstance() {
    static TextureCache* cache = new TextureCache();
    return cache;
}

Texture* TextureCache::addImage(const std::string& filename) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
    if (path.empty()) {
        Log::print("TextureCache: no file %s", filename.c_str());
        return nullptr;
    }
    auto found = textures_.find(path);
    if (found != textures_.end()) return found->second.get();
    Texture* texture = Texture::createWithFile(path);
    // A failure is not stored, so the next request tries the file again.
    if (texture) textures_[path] = texture;
    return texture;
}

void TextureCache::removeTextureForKey(const std::string& filename) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(filename);
    // A file deleted from disk no longer resolves; the name then matches only if it is the full
    // path used as key.
    textures_.erase(path.empty() ? filename : path);
}

void TextureCache::removeAllTextures() { textures_.clear(); }

}  // namespace engine
