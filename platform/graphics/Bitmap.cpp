/*
 * Keeps pixels in one vector whose rows follow each other without padding, and leaves the PNG
 * coding to SDL_image. PngSize looks only at the bytes of the file, while FromPng and SavePng go
 * through surfaces that Checked guards: a null one becomes an exception, any other is freed at the
 * end of its scope. The remaining methods work on the bytes directly, with the format's value as
 * the step from pixel to pixel.
 */
#include "platform/graphics/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <stdexcept>

namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kRgbaBytes = 4;
constexpr uint32_t kLongestSide = 8192;
// The length is given because the text contains zero bytes, at the first of which a plain literal
// would end.
constexpr std::string_view kPngStart{"\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16};
constexpr std::string_view kPngEnd = "IEND\xae\x42\x60\x82";

uint32_t BigEndian(std::string_view bytes) {
    uint32_t value = 0;
    // Without the cast a signed char of 0x80 or more would set all the higher bits. The bytes 0,
    // 0, 2, 128 give 640.
    for (const char byte : bytes) value = value << 8 | static_cast<uint8_t>(byte);
    return value;
}

Surface Checked(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

}  // namespace

// The offset of the row after the last is the size in bytes: 3 by 2 in Rgba gives 2 * 3 * 4 = 24.
// This needs size and format to be declared before bytes.
Bitmap::Bitmap(glm::ivec2 size, Format format) : size(size), format(format), bytes(Offset(0, size.y)) {}

glm::ivec2 Bitmap::PngSize(std::string_view png) {
    if (!png.starts_with(kPngStart) || png.rfind(kPngEnd) == png.npos) throw std::runtime_error("not a whole PNG file");
    // The end mark cannot overlap the start, so its eight bytes guarantee that width and height
    // can be read.
    const uint32_t width = BigEndian(png.substr(kPngStart.size(), sizeof width));
    const uint32_t height = BigEndian(png.substr(kPngStart.size() + sizeof width, sizeof height));
    if (width == 0 || height == 0 || width > kLongestSide || height > kLongestSide)
        throw std::runtime_error("the picture's size is out of range");
    return {width, height};
}

Bitmap Bitmap::FromPng(std::string_view png) {
    // The 1 hands the stream to SDL_image, which closes it even on failure.
    Surface surface = Checked(IMG_LoadTyped_RW(SDL_RWFromConstMem(png.data(), static_cast<int>(png.size())), 1, "PNG"));
    // A palette or a colour key needs a surface to be resolved into; anything else converts straight into the bitmap.
    if (surface->format->palette || SDL_HasColorKey(surface.get()))
        surface = Checked(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));

    Bitmap bitmap({surface->w, surface->h});
    if (SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                          SDL_PIXELFORMAT_RGBA32, bitmap.bytes.data(), surface->w * kRgbaBytes) != 0)
        throw std::runtime_error(SDL_GetError());
    return bitmap;
}

void Bitmap::SavePng(const std::string& path) const {
    if (format != Format::Rgba) throw std::runtime_error("only a colour picture can be saved");
    // The surface borrows the vector's pixels, so freeing it leaves them alone.
    const Surface surface =
        Checked(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(bytes.data()), size.x, size.y, 8 * kRgbaBytes,
                                                   size.x * kRgbaBytes, SDL_PIXELFORMAT_RGBA32));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

bool Bitmap::IsOpaque() const {
    const size_t step = static_cast<size_t>(format), count = bytes.size();
    const uint8_t* data = bytes.data();
    // Alpha is the last byte in both formats: 1, 3, 5 for Coverage and 3, 7, 11 for Rgba. An empty
    // bitmap counts as opaque.
    for (size_t alpha = step - 1; alpha < count; alpha += step)
        if (data[alpha] != 255) return false;
    return true;
}

void Bitmap::Premultiply() {
    // Coverage has equal luminance and alpha, which is already premultiplied white.
    if (format != Format::Rgba) return;
    for (uint8_t *pixel = bytes.data(), *end = pixel + bytes.size(); pixel != end; pixel += kRgbaBytes) {
        const int alpha = pixel[3];
        if (alpha == 255) continue;
        // Adding 127 rounds to the nearest: 200 at alpha 128 becomes 25727 / 255 = 100. A second
        // call would darken the pixels again.
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * alpha + 127) / 255;
    }
}

Bitmap Bitmap::Extruded(int margin) const {
    const size_t step = static_cast<size_t>(format);
    Bitmap result(size + 2 * margin, format);
    for (int y = 0; y < result.size.y; ++y) {
        // With margin 2 and three rows, the result takes rows 0, 0, 0, 1, 2, 2, 2. The bitmap must
        // have at least one pixel.
        const int from = std::clamp(y - margin, 0, size.y - 1);
        std::memcpy(result.At(margin, y), At(0, from), size.x * step);
        for (int x = 0; x < margin; ++x) {
            std::memcpy(result.At(x, y), At(0, from), step);
            std::memcpy(result.At(margin + size.x + x, y), At(size.x - 1, from), step);
        }
    }
    return result;
}
