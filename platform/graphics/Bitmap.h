// Pixels in main memory, and their PNG form.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>
#include <string_view>
#include <vector>

struct Bitmap {
    // Coverage is white ink, stored as two equal bytes (luminance and alpha). The values are the bytes of a pixel.
    enum class Format { Coverage = 2, Rgba = 4 };

    Bitmap() = default;
    // Fully transparent.
    explicit Bitmap(glm::ivec2 size, Format format = Format::Rgba);

    // These three throw std::runtime_error. PngSize reads only the header and checks that the file is whole.
    static glm::ivec2 PngSize(std::string_view png);
    static Bitmap FromPng(std::string_view png);
    void SavePng(const std::string& path) const;

    uint8_t* At(int x, int y) { return &bytes[Offset(x, y)]; }
    const uint8_t* At(int x, int y) const { return &bytes[Offset(x, y)]; }

    bool IsOpaque() const;
    void Premultiply();
    // A copy with the edge pixels repeated `margin` times all round.
    Bitmap Extruded(int margin) const;

    glm::ivec2 size{0, 0};
    Format format = Format::Rgba;
    std::vector<uint8_t> bytes;  // top row first

private:
    size_t Offset(int x, int y) const { return (static_cast<size_t>(y) * size.x + x) * static_cast<size_t>(format); }
};
