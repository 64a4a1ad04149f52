#pragma once

#include <functional>
#include <string>

#include "engine/base/Node.h"
#include "engine/platform/RefPtr.h"

namespace engine {

class EventListenerTouchOneByOne;
class Label;
class Texture;

// A push button with a normal image and optional pressed and disabled images,
// and an optional title centred on it (engine default: the system font).
// - Not bright: the disabled image shows, touches still arrive.
// - Disabled: the disabled image shows and no touch is taken.
// - A touch begins on the button when it and every ancestor are visible, it is
//   enabled, and the point is inside its bounding box in world space; the
//   button then claims and swallows the touch. The pressed image follows the
//   finger in and out; release inside gives ENDED, release outside or a cancel
//   gives CANCELED. The highlight is cleared before ENDED or CANCELED is
//   reported.
class Button : public Node {
public:
    enum class TouchEventType { BEGAN, MOVED, ENDED, CANCELED };
    using TouchCallback = std::function<void(Ref* sender, TouchEventType type)>;

    [[nodiscard]] static Button* create();
    [[nodiscard]] static Button* create(const std::string& normal, const std::string& pressed = "",
                                        const std::string& disabled = "");
    using Node::init;
    [[nodiscard]] bool init(const std::string& normal, const std::string& pressed,
                            const std::string& disabled);
    [[nodiscard]] const char* getClassName() const override { return "Button"; }

    // A button without a picture takes its size from here; the title stays centred.
    void setContentSize(const Size& size) override;

    void loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled);
    void loadTextureNormal(const std::string& file);
    void loadTexturePressed(const std::string& file);
    void loadTextureDisabled(const std::string& file);

    void setTitleText(const std::string& text);
    [[nodiscard]] std::string getTitleText() const;
    // An empty font file selects the system font.
    void setTitleFontName(const std::string& fontFile);
    void setTitleFontSize(float size);
    [[nodiscard]] float getTitleFontSize() const;
    void setTitleColor(const Color3B& color);
    [[nodiscard]] Color3B getTitleColor() const;
    [[nodiscard]] Label* getTitleLabel() const { return title_; }

    void setBright(bool bright) { bright_ = bright; }
    [[nodiscard]] bool isBright() const { return bright_; }
    void setEnabled(bool enabled);
    [[nodiscard]] bool isEnabled() const { return enabled_; }
    void setHighlighted(bool highlighted) { highlighted_ = highlighted; }
    [[nodiscard]] bool isHighlighted() const { return highlighted_; }
    void setSwallowTouches(bool swallow);

    void addTouchEventListener(const TouchCallback& callback) { callback_ = callback; }

    // True when a touch at this world point would begin on the button.
    [[nodiscard]] bool hitTest(const Vec2& worldPoint) const;

    void draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
              const Color3B& color) override;
    [[nodiscard]] std::string describeImage() const override;
    [[nodiscard]] std::string describeText() const override { return getTitleText(); }

private:
    struct Image {
        RefPtr<Texture> texture;
        std::string file;
    };

    void loadImage(Image& image, const std::string& file);
    [[nodiscard]] const Image& shownImage() const;
    void ensureTitle();
    void report(TouchEventType type);

    Image normal_;
    Image pressed_;
    Image disabled_;
    Label* title_ = nullptr;
    RefPtr<EventListenerTouchOneByOne> listener_;
    TouchCallback callback_;
    bool bright_ = true;
    bool enabled_ = true;
    bool highlighted_ = false;
};

}  // namespace engine
