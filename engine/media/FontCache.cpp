#include "engine/media/FontCache.h"

#include <SDL_ttf.h>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

FontCache* FontCache::getInstance() {
    static FontCache* cache = new FontCache();
    return cache;
}

std::string FontCache::systemFontPath() {
    std::string bundled = FileUtils::getInstance()->fullPathForFilename("fonts/DejaVuSans.ttf");
    return bundled.empty() ? "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" : bundled;
}

TTF_Font* FontCache::getFont(const std::string& fontFile, int size) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(fontFile);
    auto key = std::make_pair(path.empty() ? fontFile : path, size);
    auto found = fonts_.find(key);
    if (found != fonts_.end()) return found->second;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        Log::print("FontCache: cannot start the font engine: %s", TTF_GetError());
        return nullptr;
    }
    TTF_Font* font = path.empty() ? nullptr : TTF_OpenFont(path.c_str(), size);
    if (!font) Log::print("FontCache: cannot open font %s at %d", fontFile.c_str(), size);
    fonts_[key] = font;
    return font;
}

TTF_Font* FontCache::getSystemFont(int size) { return getFont(systemFontPath(), size); }

void FontCache::removeAllFonts() {
    for (const auto& entry : fonts_) {
        if (entry.second) TTF_CloseFont(entry.second);
    }
    fonts_.clear();
}

}  // namespace engine
