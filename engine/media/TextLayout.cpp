#include "engine/media/TextLayout.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cctype>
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
// A word of signs alone ("$.", "%", "?", "\u20ac") belongs to the word before
// it, as a currency sign belongs to its amount.
bool clingsToPrevious(const std::string& word) {
    std::string rest = word;
    for (const char* sign : {"\u20ac", "\u00a3", "\u00a5"}) {
        if (rest.rfind(sign, 0) == 0) rest.erase(0, std::char_traits<char>::length(sign));
    }
    return rest.size() <= 3 && std::all_of(rest.begin(), rest.end(), [](char c) {
               return std::ispunct(static_cast<unsigned char>(c));
           });
}

// The paragraph's words, each sign word joined to the word before it.
std::vector<std::string> unbreakableWords(const std::string& paragraph) {
    std::istringstream stream(paragraph);
    std::vector<std::string> words;
    std::string word;
    while (stream >> word) {
        if (!words.empty() && clingsToPrevious(word)) {
            words.back() += " " + word;
        } else {
            words.push_back(word);
        }
    }
    return words;
}

void wrapParagraph(TTF_Font* font, const std::string& paragraph, float maxWidth,
                   std::vector<std::string>& lines) {
    std::string line;
    for (const std::string& word : unbreakableWords(paragraph)) {
        std::string candidate = line.empty() ? word : line + " " + word;
        if (!line.empty() && TextLayout::measure(font, candidate) > maxWidth) {
            lines.push_back(line);
            line = word;
        } else {
            line = candidate;
        }
    }
    lines.push_back(line);
}

// The font's ellipsis character, or three full stops where it has none.
std::string ellipsisFor(TTF_Font* font) {
    return font && TTF_GlyphIsProvided32(font, 0x2026) ? "\u2026" : "...";
}

// Drops the last UTF-8 character of `text`, and the spaces it leaves at the end.
void dropLastCharacter(std::string& text) {
    while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
    while (!text.empty() && text.back() == ' ') text.pop_back();
}

// `line` shortened until it and the ellipsis fit into maxWidth, then ended with it.
std::string ellipsized(TTF_Font* font, std::string line, float maxWidth, const std::string& ellipsis) {
    while (!line.empty() && TextLayout::measure(font, line + ellipsis) > maxWidth) dropLastCharacter(line);
    return line + ellipsis;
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

std::vector<std::string> TextLayout::cut(TTF_Font* font, std::vector<std::string> lines, float maxWidth,
                                         size_t maxLines) {
    const std::string ellipsis = ellipsisFor(font);
    const size_t kept = std::max<size_t>(1, maxLines);
    const bool dropped = lines.size() > kept;
    if (dropped) lines.resize(kept);
    for (size_t i = 0; i < lines.size(); ++i) {
        const bool cutShort = dropped && i + 1 == lines.size();
        if (cutShort || measure(font, lines[i]) > maxWidth)
            lines[i] = ellipsized(font, lines[i], maxWidth, ellipsis);
    }
    return lines;
}

}  // namespace engine
