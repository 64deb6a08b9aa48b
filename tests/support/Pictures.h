// Small PNG files made on the spot.
#pragma once

#include <cstring>
#include <string>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Quad.h"
#include "platform/storage/Files.h"
#include "tests/support/TempFolder.h"

// `colorAt` takes x and y, with y counted from the top.
template <class ColorAt>
std::string PaintPng(glm::ivec2 size, ColorAt colorAt) {
    Bitmap bitmap(size);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const uint32_t pixel = PackColor(colorAt(x, y));
            std::memcpy(bitmap.At(x, y), &pixel, sizeof pixel);
        }
    }
    const TempFolder folder;
    bitmap.SavePng(folder / "picture.png");
    return Files::Read(folder / "picture.png").value();
}

inline std::string PlainPng(glm::ivec2 size, Color color) {
    return PaintPng(size, [color](int, int) { return color; });
}
