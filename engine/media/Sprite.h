#pragma once

#include <string>

#include "engine/base/Node.h"
#include "engine/platform/RefPtr.h"

namespace engine {

class Texture;

// Shows one image file; its content size is the image's size. The image can be
// changed later (the content size follows).
class Sprite : public Node {
public:
    [[nodiscard]] static Sprite* create();
    // nullptr (logged) when the file is missing or does not decode.
    [[nodiscard]] static Sprite* create(const std::string& file);
    using Node::init;
    [[nodiscard]] bool init(const std::string& file);
    [[nodiscard]] const char* getClassName() const override { return "Sprite"; }

    // False (and the old image kept) when the file cannot be loaded.
    bool setTexture(const std::string& file);
    void setTexture(Texture* texture, const std::string& file);
    [[nodiscard]] Texture* getTexture() const { return texture_.get(); }
    [[nodiscard]] const std::string& getFileName() const { return file_; }

    void draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
              const Color3B& color) override;
    [[nodiscard]] std::string describeImage() const override { return file_; }

private:
    RefPtr<Texture> texture_;
    std::string file_;
};

}  // namespace engine
