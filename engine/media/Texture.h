#pragma once

#include <cstdint>
#include <string>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Size.h"
#include "engine/platform/Ref.h"

struct SDL_Surface;

namespace engine {

class Renderer;

// A picture (RGBA, 8 bits a channel). Renderers make their own GPU or
// software copies from it, keyed by getId(), which is never reused.
//
// A PNG file is decoded when its pixels are first asked for: its size comes
// from the file's header, so a node can be laid out at once while pictures
// that are never drawn (a hidden dialog, every picture of a headless run
// without screenshots) cost no decoding. Other files are decoded at once.
class Texture : public Ref {
public:
    // nullptr (logged) when the file cannot be read or decoded.
    [[nodiscard]] static Texture* createWithFile(const std::string& fullPath);
    // Takes ownership of the surface (converted to RGBA32 when needed).
    [[nodiscard]] static Texture* createWithSurface(SDL_Surface* surface, const std::string& name);
    ~Texture() override;
    [[nodiscard]] bool init(SDL_Surface* surface, const std::string& name);

    // The pixels, decoded on first use; nullptr (logged once) when the file
    // turns out not to decode.
    [[nodiscard]] SDL_Surface* getSurface() const;
    // Frees the decoded pixels of a picture that can be decoded again from its
    // file (renderers call it once they hold their own copy); a picture made
    // from pixels in memory keeps them.
    void releasePixels();
    [[nodiscard]] int getPixelsWide() const;
    [[nodiscard]] int getPixelsHigh() const;
    [[nodiscard]] Size getContentSize() const {
        return Size(static_cast<float>(getPixelsWide()), static_cast<float>(getPixelsHigh()));
    }
    [[nodiscard]] const std::string& getName() const { return name_; }
    [[nodiscard]] uint64_t getId() const { return id_; }
    // Draws the whole picture over a node's quad of `size`, tinted with the
    // node's displayed colour and opacity.
    void drawOver(Renderer& renderer, const Size& size, const AffineTransform& world, const Color3B& color,
                  uint8_t opacity);

private:
    // A PNG whose header gave `width` x `height`; decoded by getSurface.
    [[nodiscard]] bool initLazy(const std::string& fullPath, int width, int height);
    void assignId();

    mutable SDL_Surface* surface_ = nullptr;
    // The file still to decode; empty once decoded (or found undecodable).
    mutable std::string pendingFile_;
    // Lazily decoded from name_, so its pixels can be let go and decoded again.
    bool fromFile_ = false;
    int width_ = 0;
    int height_ = 0;
    std::string name_;
    uint64_t id_ = 0;
};

}  // namespace engine
