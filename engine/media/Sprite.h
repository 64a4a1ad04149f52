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
    static Sprite* create();
    // nullptr (logged) when the file is missing or does not decode.
    static Sprite* create(const std::string& file);
    using Node::init;
    bool init(const std::string& file);
    const char* getClassName() const override { return "Sprite"; }

    // False (and the old image kept) when the file cannot be loaded.
    bool setTexture(const std::string& file);
    void setTexture(Texture* texture, const std::string& file);
    Texture* getTexture() const { return texture_.get(); }
    const std::string& getFileName() const { return file_; }

    void draw(Renderer* renderer, const AffineTransform& world, uint8_t opacity,
              const Color3B& color) override;
    std::string describeImage() const override { return file_; }

private:
    RefPtr<Texture> texture_;
    std::string file_;
};

}  // namespace engine
