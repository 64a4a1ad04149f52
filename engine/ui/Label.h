#pragma once

#include <string>
#include <vector>

#include "engine/base/Node.h"
#include "engine/platform/RefPtr.h"

namespace engine {

class Texture;

enum class TextHAlignment { LEFT, CENTER, RIGHT };

// Text in a TrueType file or the system font (the bundled DejaVu Sans; the
// font name given is only a hint). The content size is the laid-out text:
// the widest line (or the fixed dimensions) by the lines' height. With a
// maximum line width the text wraps between words. The text is drawn white
// and tinted with the node's colour; the default colour is white.
class Label : public Node {
public:
    [[nodiscard]] static Label* createWithTTF(const std::string& text, const std::string& fontFile,
                                              float size);
    [[nodiscard]] static Label* createWithSystemFont(const std::string& text, const std::string& fontName,
                                                     float size);
    using Node::init;
    [[nodiscard]] bool init(const std::string& text, const std::string& fontFile, float size);
    [[nodiscard]] const char* getClassName() const override { return "Label"; }

    void setString(const std::string& text);
    [[nodiscard]] const std::string& getString() const { return text_; }
    void setFontSize(float size);
    [[nodiscard]] float getFontSize() const { return size_; }
    // An empty file selects the system font.
    void setFontFile(const std::string& fontFile);
    [[nodiscard]] const std::string& getFontFile() const { return fontFile_; }
    void setAlignment(TextHAlignment alignment);
    [[nodiscard]] TextHAlignment getAlignment() const { return alignment_; }
    void setMaxLineWidth(float width);
    [[nodiscard]] float getMaxLineWidth() const { return maxLineWidth_; }
    // A fixed box; 0 for either side means "fit the text" on that side. The
    // width also wraps the text.
    void setDimensions(float width, float height);
    // Extra space between lines, in design units.
    void setLineSpacing(float spacing);
    [[nodiscard]] float getLineSpacing() const { return lineSpacing_; }
    void setTextColor(const Color4B& color);
    // Keeps the text inside a box of width x height design units. Text that
    // does not fit at the font size is laid out at smaller whole sizes, down
    // to minimumSize; what still does not fit there is wrapped at the box's
    // width and cut, ending in an ellipsis, to the lines the box holds. Text
    // that fits is laid out exactly as without a box. A zero side turns it off.
    void setFitBox(float width, float height, float minimumSize);
    // The size the text is laid out and drawn at: the font size unless the
    // fit box made it smaller.
    [[nodiscard]] float getDrawnFontSize() const { return drawnSize_; }

    [[nodiscard]] size_t getLineCount() const { return lines_.size(); }
    [[nodiscard]] const std::vector<std::string>& getLines() const { return lines_; }

    void draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
              const Color3B& color) override;
    [[nodiscard]] std::string describeText() const override { return text_; }

private:
    void layout();
    // Wraps the text at `size` into lines_, lineWidths_ and lineHeight_.
    void layOutAt(float size, float wrapWidth);
    [[nodiscard]] float wrapWidth() const;
    // Measures lines_ at the drawn size into lineWidths_.
    void measureLines();
    [[nodiscard]] bool fitsBox() const;
    [[nodiscard]] float linesHeight() const;
    void cutToBox();
    Texture* renderedTexture(float rasterScale);

    std::string text_;
    std::string fontFile_;
    float size_ = 12;
    TextHAlignment alignment_ = TextHAlignment::LEFT;
    float maxLineWidth_ = 0;
    Size dimensions_;
    float lineSpacing_ = 0;
    Size fitBox_;
    float fitMinimum_ = 0;
    float drawnSize_ = 12;
    std::vector<std::string> lines_;
    std::vector<int> lineWidths_;
    int lineHeight_ = 0;
    RefPtr<Texture> texture_;
    float rasterScale_ = 1;
};

}  // namespace engine
