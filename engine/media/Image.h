#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/platform/Ref.h"

namespace engine {

// A picture in memory: RGBA, 8 bits a channel, rows from the top. Decodes PNG
// and JPEG; saves PNG (with or without alpha) or JPEG (RGB), chosen by the
// file's extension.
class Image : public Ref {
public:
    // nullptr (logged) when the bytes are not a PNG or JPEG that decodes.
    [[nodiscard]] static Image* createWithImageData(const std::vector<uint8_t>& bytes);
    // nullptr (logged) when the sizes do not match the pixel count.
    [[nodiscard]] static Image* createWithPixels(int width, int height, const std::vector<uint8_t>& rgba);

    [[nodiscard]] bool init(const std::vector<uint8_t>& bytes);
    [[nodiscard]] bool init(int width, int height, const std::vector<uint8_t>& rgba);

    [[nodiscard]] int getWidth() const { return width_; }
    [[nodiscard]] int getHeight() const { return height_; }
    [[nodiscard]] const std::vector<uint8_t>& getData() const { return pixels_; }
    // False for a decoded file that had no alpha channel (JPEG, RGB PNG).
    [[nodiscard]] bool hasAlphaChannel() const { return hasAlpha_; }
    // (x, y) from the top-left pixel; transparent black outside the picture.
    [[nodiscard]] Color4B getPixel(int x, int y) const;

    // ".png": with alpha when `withAlpha`, else RGB; ".jpg" / ".jpeg": RGB.
    // The picture is encoded into a file beside its place, which is renamed
    // over it once complete, so a full disk never leaves a cut picture. False (logged) for
    // another extension or when the file cannot be written, with the reason in
    // `reason` when one is given.
    [[nodiscard]] bool saveToFile(const std::string& path, bool withAlpha = true,
                                  std::string* reason = nullptr) const;
    // Writes RGBA pixels held elsewhere (rows `pitch` bytes apart) the same way,
    // without copying them into an Image first.
    [[nodiscard]] static bool savePixels(const uint8_t* rgba, int width, int height, int pitch,
                                         const std::string& path, bool withAlpha,
                                         std::string* reason = nullptr);

private:
    std::vector<uint8_t> pixels_;
    int width_ = 0;
    int height_ = 0;
    bool hasAlpha_ = true;
};

}  // namespace engine
