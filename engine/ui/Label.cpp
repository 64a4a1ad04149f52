/*
 * Lays a string out as lines, then turns those lines into one white texture when the label is
 * drawn. Setters that affect size or wrapping end in layout, which drops the texture, settles the
 * size, fills the line list and sets the node's content size. draw works out how finely the
 * texture must be rasterised and asks renderedTexture, which reuses the last one while that scale
 * is unchanged. Measuring goes by drawnSize_, which a fit box can make smaller than the requested
 * size_.
 */
#include "engine/ui/Label.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Renderer.h"
#include "engine/media/FontCache.h"
#include "engine/media/TextLayout.h"
#include "engine/media/Texture.h"

namespace engine {

namespace {
// Sizes round to whole pixels and stay at 1 or above, so 12.4 loads 12 and 0.2 loads 1. layOutAt
// and renderedTexture both allow for a null font.
TTF_Font* fontFor(const std::string& fontFile, float size) {
    int pixels = std::max(1, static_cast<int>(std::lround(size)));
    return fontFile.empty() ? FontCache::getInstance()->getSystemFont(pixels)
                            : FontCache::getInstance()->getFont(fontFile, pixels);
}
}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float size) {
    return createAutoreleased<Label>(text, fontFile, size);
}

Label* Label::createWithSystemFont(const std::string& text, const std::string&, float size) {
    return createAutoreleased<Label>(text, std::string(), size);
}

bool Label::init(const std::string& text, const std::string& fontFile, float size) {
    text_ = text;
    fontFile_ = fontFile;
    size_ = size;
    layout();
    return true;
}

void Label::setString(const std::string& text) {
    if (text == text_) return;
    text_ = text;
    layout();
}

void Label::setFontSize(float size) {
    size_ = size;
    layout();
}

void Label::setFontFile(const std::string& fontFile) {
    fontFile_ = fontFile;
    layout();
}

void Label::setAlignment(TextHAlignment alignment) {
    // Alignment shifts lines inside the canvas without changing their widths or breaks, so
    // dropping the texture is enough and no new layout is needed.
    alignment_ = alignment;
    texture_.reset();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    layout();
}

void Label::setDimensions(float width, float height) {
    dimensions_ = Size(width, height);
    layout();
}

void Label::setLineSpacing(float spacing) {
    lineSpacing_ = spacing;
    layout();
}

void Label::setTextColor(const Color4B& color) {
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
}

void Label::setFitBox(float width, float height, float minimumSize) {
    fitBox_ = Size(width, height);
    fitMinimum_ = minimumSize;
    layout();
}

void Label::layout() {
    texture_.reset();
    layOutAt(size_, wrapWidth());
    if (fitBox_.width > 0 && fitBox_.height > 0) {
        // Taking the smaller value keeps the floor from rising above the font size: size 12 with
        // minimum 20 gives floor 12, and the loop, starting at 11, tries nothing.
        const int floor = static_cast<int>(std::lround(std::min(fitMinimum_, size_)));
        for (int size = static_cast<int>(std::lround(size_)) - 1; !fitsBox() && size >= floor; --size)
            layOutAt(static_cast<float>(size), wrapWidth());
        if (!fitsBox()) cutToBox();
    }
    int widest = 0;
    for (int width : lineWidths_) widest = std::max(widest, width);
    setContentSize(Size(dimensions_.width > 0 ? dimensions_.width : static_cast<float>(widest),
                        dimensions_.height > 0 ? dimensions_.height : linesHeight()));
}

void Label::layOutAt(float size, float wrapWidth) {
    // Must be set before measureLines runs, because that picks its font from drawnSize_.
    drawnSize_ = size;
    TTF_Font* font = fontFor(fontFile_, size);
    lines_ = text_.empty() ? std::vector<std::string>() : TextLayout::wrap(font, text_, wrapWidth);
    measureLines();
    lineHeight_ = font ? TTF_FontLineSkip(font) : static_cast<int>(size);
}

float Label::wrapWidth() const { return dimensions_.width > 0 ? dimensions_.width : maxLineWidth_; }

void Label::measureLines() {
    TTF_Font* font = fontFor(fontFile_, drawnSize_);
    lineWidths_.clear();
    for (const std::string& line : lines_) lineWidths_.push_back(TextLayout::measure(font, line));
}

float Label::linesHeight() const {
    const auto count = static_cast<float>(lines_.size());
    // One gap fewer than lines: 3 lines of 20 with spacing 4 make 68. Without the empty case, no
    // lines would give minus one spacing.
    return lines_.empty() ? 0 : count * static_cast<float>(lineHeight_) + (count - 1) * lineSpacing_;
}

bool Label::fitsBox() const {
    const bool narrow = std::all_of(lineWidths_.begin(), lineWidths_.end(),
                                    [this](int width) { return static_cast<float>(width) <= fitBox_.width; });
    return narrow && linesHeight() <= fitBox_.height;
}

// At the smallest size: wrapped at the box's width, then cut to the lines it holds.
void Label::cutToBox() {
    const float width = wrapWidth() > 0 ? std::min(wrapWidth(), fitBox_.width) : fitBox_.width;
    layOutAt(drawnSize_, width);
    TTF_Font* font = fontFor(fontFile_, drawnSize_);
    const float step = static_cast<float>(lineHeight_) + lineSpacing_;
    // Solves n lines plus n - 1 gaps <= box height for n. Height 100, lines of 30 and spacing 5
    // give 105 / 35 = 3. At least one line is kept, even in a box lower than a line.
    const auto holds = static_cast<size_t>(std::max(1.0f, (fitBox_.height + lineSpacing_) / step));
    lines_ = TextLayout::cut(font, lines_, fitBox_.width, holds);
    measureLines();
}

Texture* Label::renderedTexture(float rasterScale) {
    // With no lines the texture is null too, since layout cleared it, and draw then skips the
    // label.
    if ((texture_ && rasterScale == rasterScale_) || lines_.empty()) return texture_.get();
    TTF_Font* font = fontFor(fontFile_, drawnSize_ * rasterScale);
    if (!font) return nullptr;
    const Size size = getContentSize();
    const int width = std::max(1, static_cast<int>(std::ceil(size.width * rasterScale)));
    const int height = std::max(1, static_cast<int>(std::ceil(size.height * rasterScale)));
    SDL_Surface* canvas = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!canvas) return nullptr;
    // Transparent white rather than transparent black, so smoothed glyph edges do not darken when
    // the texture is scaled.
    SDL_FillRect(canvas, nullptr, SDL_MapRGBA(canvas->format, 255, 255, 255, 0));
    const float lineStep = (TTF_FontLineSkip(font) + lineSpacing_ * rasterScale);
    for (size_t i = 0; i < lines_.size(); ++i) {
        // A blank line has nothing to render, but i still advances, so its row stays empty.
        if (lines_[i].empty()) continue;
        SDL_Surface* line = TTF_RenderUTF8_Blended(font, lines_[i].c_str(), SDL_Color{255, 255, 255, 255});
        if (!line) continue;
        // Copies the glyphs' alpha unchanged instead of blending it into the canvas.
        SDL_SetSurfaceBlendMode(line, SDL_BLENDMODE_NONE);
        int x = 0;
        if (alignment_ == TextHAlignment::CENTER) x = (width - line->w) / 2;
        if (alignment_ == TextHAlignment::RIGHT) x = width - line->w;
        SDL_Rect target{x, static_cast<int>(i * lineStep), line->w, line->h};
        SDL_BlitSurface(line, nullptr, canvas, &target);
        SDL_FreeSurface(line);
    }
    texture_ = Texture::createWithSurface(canvas, "label:" + text_);
    rasterScale_ = rasterScale;
    return texture_.get();
}

void Label::draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity, const Color3B& color) {
    if (!renderer) return;
    // Text drawn larger than its size (a scaled button title) is rasterised at
    // the drawn size, in half steps, so it stays sharp.
    const float magnification = std::sqrt(world.a * world.a + world.b * world.b);
    // The length of (a, b) ignores rotation. A magnification of 1.3 becomes 2.6, rounds to 3 and
    // gives 1.5; shrunken text stays at 1 and very large text stops at 4.
    const float rasterScale = std::clamp(std::round(magnification * 2) / 2, 1.0f, 4.0f);
    Texture* texture = renderedTexture(rasterScale);
    if (!texture) return;
    texture->drawOver(*renderer, getContentSize(), world, color, opacity);
}

}  // namespace engine
