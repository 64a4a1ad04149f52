#pragma once

#include <string>
#include <unordered_map>

#include "engine/media/Texture.h"
#include "engine/platform/RefPtr.h"

namespace engine {

// Decodes each image file once; later requests share the texture.
class TextureCache {
public:
    static TextureCache* getInstance();

    // The texture of a resource or absolute path; nullptr (logged) when the
    // file is missing or does not decode.
    Texture* addImage(const std::string& filename);
    // Forgets one file (a picture rewritten on disk) or everything.
    void removeTextureForKey(const std::string& filename);
    void removeAllTextures();
    size_t count() const { return textures_.size(); }

private:
    TextureCache() = default;

    std::unordered_map<std::string, RefPtr<Texture>> textures_;
};

}  // namespace engine
