/*
 * Splits text into lines for a font. wrap cuts at newlines, then wrapParagraph fills each piece
 * greedily, word by word, asking measure for the width of every longer candidate.
 */
#include "engine/media/TextLayout.h"

#include <SDL_ttf.h>

#include <sstream>

namespace engine {

int TextLayout::measure(TTF_Font* font, const std::string& line) {
    int width = 0;
    int height = 0;
    // A null font measures 0, which exceeds no positive maxWidth, so wrapping then breaks only at
    // newlines.
    if (font && !line.empty()) TTF_SizeUTF8(font, line.c_str(), &width, &height);
    return width;
}

namespace {
void wrapParagraph(TTF_Font* font, const std::string& paragraph, float maxWidth,
                   std::vector<std::string>& lines) {
    // Extraction skips runs of white space, so wrapped words are rejoined with single spaces.
    std::istringstream words(paragraph);
    std::string word;
    std::string line;
    while (words >> word) {
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextLayout::measure(font, candidate) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    // A blank paragraph still adds an empty line here: "a\n\nb" gives "a", "" and "b".
    lines.push_back(line);
}
}  // namespace

std::vector<std::string> TextLayout::wrap(TTF_Font* font, const std::string& text, float maxWidth) {
    std::vector<std::string> lines;
    std::string::size_type start = 0;
    while (true) {
        std::string::size_type end = text.find('\n', start);
        std::string paragraph =
            text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (maxWidth > 0) {
            wrapParagraph(font, paragraph, maxWidth, lines);
        } else {
            lines.push_back(paragraph);
        }
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace engine
