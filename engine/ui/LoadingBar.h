#pragma once

#include <string>

#include "engine/base/Node.h"
#include "engine/platform/RefPtr.h"

namespace engine {

class Texture;

// An image shown from its left edge up to a percentage (0..100) of its width.
// The content size is the whole image; turn the bar to make it fill upwards.
class LoadingBar : public Node {
public:
    [[nodiscard]] static LoadingBar* create(const std::string& file, float percent = 0);
    using Node::init;
    [[nodiscard]] bool init(const std::string& file, float percent);
    [[nodiscard]] const char* getClassName() const override { return "LoadingBar"; }

    void loadTexture(const std::string& file);
    // Clamped to 0..100.
    void setPercent(float percent);
    [[nodiscard]] float getPercent() const { return percent_; }

    void draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
              const Color3B& color) override;
    [[nodiscard]] std::string describeImage() const override { return file_; }

private:
    RefPtr<Texture> texture_;
    std::string file_;
    float percent_ = 0;
};

}  // namespace engine
