#pragma once

#include <string>
#include <vector>

// SDL_ttf's own name for its font type, declared here to keep its header out.
typedef struct _TTF_Font TTF_Font;  // NOLINT(bugprone-reserved-identifier)

namespace engine {

// Line breaking and measuring of UTF-8 text in a font.
class TextLayout {
public:
    // Width in pixels of one line.
    static int measure(TTF_Font* font, const std::string& line);
    // Breaks at '\n' and, when maxWidth > 0, between words so that no line is
    // wider than maxWidth; a single word wider than that keeps a line of its own.
    // A short word of signs alone ("$.", "?") is never broken from the word before it.
    static std::vector<std::string> wrap(TTF_Font* font, const std::string& text, float maxWidth);
    // Keeps at most `maxLines` of `lines` (at least one), each no wider than
    // maxWidth: a line shortened to fit, and the last one kept when lines were
    // dropped, end in an ellipsis. Cuts fall between UTF-8 characters.
    static std::vector<std::string> cut(TTF_Font* font, std::vector<std::string> lines, float maxWidth,
                                        size_t maxLines);
};

}  // namespace engine
