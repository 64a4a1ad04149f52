#pragma once

#include <map>
#include <string>
#include <utility>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Open TrueType fonts by file and size, opened once. The system font is the
// bundled DejaVu Sans ("fonts/DejaVuSans.ttf" among the resources, else
// Debian's copy).
class FontCache {
public:
    static FontCache* getInstance();

    // nullptr (logged once) when the file is missing or not a font.
    TTF_Font* getFont(const std::string& fontFile, int size);
    TTF_Font* getSystemFont(int size);
    // Closes every open font and forgets the files that failed to open.
    void removeAllFonts();
    static std::string systemFontPath();

private:
    FontCache() = default;

    std::map<std::pair<std::string, int>, TTF_Font*> fonts_;
};

}  // namespace engine
