#include "engine/media/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "engine/platform/FileUtils.h"
#include "engine/platform/Log.h"

namespace engine {

namespace {
enum class FileKind { PNG, JPEG, UNKNOWN };

FileKind kindOf(const std::string& path) {
    const size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return FileKind::UNKNOWN;
    std::string ext = path.substr(dot + 1);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == "png") return FileKind::PNG;
    if (ext == "jpg" || ext == "jpeg") return FileKind::JPEG;
    return FileKind::UNKNOWN;
}

bool isPngOrJpeg(SDL_RWops* rw) { return IMG_isPNG(rw) || IMG_isJPG(rw); }

bool sourceHasAlpha(const SDL_Surface* surface) {
    uint32_t key = 0;
    return surface->format->Amask != 0 || SDL_GetColorKey(const_cast<SDL_Surface*>(surface), &key) == 0;
}

// A copy of `surface` in `format` (nullptr on failure); the source is kept.
SDL_Surface* converted(SDL_Surface* surface, uint32_t format) {
    return SDL_ConvertSurfaceFormat(surface, format, 0);
}

// Writes the pixels to `file` as a PNG (RGBA when `withAlpha`, else RGB) or a
// JPEG; false when it cannot, with SDL's reason in `error` when the fault was
// not the file's (whose own error the writer reports).
bool encode(const uint8_t* rgba, int width, int height, int pitch, bool png, bool withAlpha, FILE* file,
            std::string& error) {
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                           pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* out =
        view ? converted(view, png && withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24) : nullptr;
    // The stream leaves the file open: its flush and close are checked by the writer.
    SDL_RWops* stream = out ? SDL_RWFromFP(file, SDL_FALSE) : nullptr;
    int result = -1;
    if (stream) result = png ? IMG_SavePNG_RW(out, stream, 1) : IMG_SaveJPG_RW(out, stream, 1, 90);
    if (result != 0 && std::ferror(file) == 0) error = SDL_GetError();
    SDL_FreeSurface(out);
    SDL_FreeSurface(view);
    return result == 0;
}
}  // namespace

Image* Image::createWithImageData(const std::vector<uint8_t>& bytes) {
    return createAutoreleased<Image>(bytes);
}

Image* Image::createWithPixels(int width, int height, const std::vector<uint8_t>& rgba) {
    return createAutoreleased<Image>(width, height, rgba);
}

bool Image::init(const std::vector<uint8_t>& bytes) {
    SDL_RWops* rw =
        bytes.empty() ? nullptr : SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw || !isPngOrJpeg(rw)) {
        if (rw) SDL_RWclose(rw);
        Log::print("Image: %zu bytes are not a PNG or JPEG picture", bytes.size());
        return false;
    }
    SDL_Surface* decoded = IMG_Load_RW(rw, 1);
    if (!decoded) {
        Log::print("Image: cannot decode picture: %s", IMG_GetError());
        return false;
    }
    hasAlpha_ = sourceHasAlpha(decoded);
    SDL_Surface* rgba = converted(decoded, SDL_PIXELFORMAT_RGBA32);
    SDL_FreeSurface(decoded);
    if (!rgba) {
        Log::print("Image: cannot convert picture: %s", SDL_GetError());
        return false;
    }
    width_ = rgba->w;
    height_ = rgba->h;
    pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
    for (int row = 0; row < height_; ++row) {
        std::memcpy(&pixels_[static_cast<size_t>(row) * width_ * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(row) * rgba->pitch,
                    static_cast<size_t>(width_) * 4);
    }
    SDL_FreeSurface(rgba);
    return true;
}

bool Image::init(int width, int height, const std::vector<uint8_t>& rgba) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::print("Image: %d x %d pixels do not match %zu bytes", width, height, rgba.size());
        return false;
    }
    width_ = width;
    height_ = height;
    pixels_ = rgba;
    return true;
}

Color4B Image::getPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color4B(0, 0, 0, 0);
    const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
    return Color4B(p[0], p[1], p[2], p[3]);
}

bool Image::saveToFile(const std::string& path, bool withAlpha, std::string* reason) const {
    if (pixels_.empty()) {
        Log::print("Image: cannot save %s: the image is empty", path.c_str());
        if (reason) *reason = "the image is empty";
        return false;
    }
    return savePixels(pixels_.data(), width_, height_, width_ * 4, path, withAlpha, reason);
}

bool Image::savePixels(const uint8_t* rgba, int width, int height, int pitch, const std::string& path,
                       bool withAlpha, std::string* reason) {
    const FileKind kind = kindOf(path);
    if (kind == FileKind::UNKNOWN) {
        Log::print("Image: cannot save %s: only .png, .jpg and .jpeg are written", path.c_str());
        if (reason) *reason = "only .png, .jpg and .jpeg are written";
        return false;
    }
    std::string encodeError;
    const bool written = FileUtils::getInstance()->writeFile(
        path,
        [&](FILE* file) {
            return encode(rgba, width, height, pitch, kind == FileKind::PNG, withAlpha, file, encodeError);
        },
        reason);
    if (!written && !encodeError.empty()) {
        Log::print("Image: cannot encode %s: %s", path.c_str(), encodeError.c_str());
        if (reason) *reason = "cannot encode the picture: " + encodeError;
    }
    return written;
}

}  // namespace engine
