#include "engine/media/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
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

// What an SDL stream writes, collected in memory.
struct MemoryFile {
    std::vector<uint8_t>& bytes;
    size_t position = 0;
};

MemoryFile& memoryFileOf(SDL_RWops* stream) {
    return *static_cast<MemoryFile*>(stream->hidden.unknown.data1);
}

// A write-only SDL stream into `file`; SDL frees it when it is closed.
SDL_RWops* streamInto(MemoryFile& file) {
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) return nullptr;
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &file;
    rw->size = [](SDL_RWops* self) { return static_cast<Sint64>(memoryFileOf(self).bytes.size()); };
    rw->seek = [](SDL_RWops* self, Sint64 offset, int whence) -> Sint64 {
        MemoryFile& file = memoryFileOf(self);
        const auto size = static_cast<Sint64>(file.bytes.size());
        const auto here = static_cast<Sint64>(file.position);
        const Sint64 base = whence == RW_SEEK_SET ? 0 : whence == RW_SEEK_CUR ? here : size;
        if (base + offset < 0) return SDL_SetError("seek before the start of the picture");
        file.position = static_cast<size_t>(base + offset);
        return base + offset;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    rw->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) -> size_t {
        MemoryFile& file = memoryFileOf(self);
        const size_t length = size * count;
        if (file.bytes.size() < file.position + length) file.bytes.resize(file.position + length);
        if (length > 0) std::memcpy(file.bytes.data() + file.position, data, length);
        file.position += length;
        return count;
    };
    rw->close = [](SDL_RWops* self) {
        SDL_FreeRW(self);
        return 0;
    };
    return rw;
}

// The pixels as a PNG (RGBA when `withAlpha`, else RGB) or a JPEG file's bytes.
bool encode(const uint8_t* rgba, int width, int height, int pitch, bool png, bool withAlpha,
            std::vector<uint8_t>& bytes) {
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(rgba), width, height, 32,
                                                           pitch, SDL_PIXELFORMAT_RGBA32);
    SDL_Surface* out =
        view ? converted(view, png && withAlpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24) : nullptr;
    MemoryFile file{bytes};
    SDL_RWops* stream = out ? streamInto(file) : nullptr;
    int result = -1;
    if (stream) result = png ? IMG_SavePNG_RW(out, stream, 1) : IMG_SaveJPG_RW(out, stream, 1, 90);
    SDL_FreeSurface(out);
    SDL_FreeSurface(view);
    return result == 0 && !bytes.empty();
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
    std::vector<uint8_t> encoded;
    if (!encode(rgba, width, height, pitch, kind == FileKind::PNG, withAlpha, encoded)) {
        Log::print("Image: cannot encode %s: %s", path.c_str(), SDL_GetError());
        if (reason) *reason = std::string("cannot encode the picture: ") + SDL_GetError();
        return false;
    }
    return FileUtils::getInstance()->writeDataToFile(encoded, path, reason);
}

}  // namespace engine
