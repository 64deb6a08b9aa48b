// Draws a DrawList with OpenGL ES 2. It is made after a Window and destroyed before it.
#pragma once

#include <memory>
#include <string>

#include "platform/base/Math.h"
#include "platform/graphics/Bitmap.h"

class DrawList;

class Renderer {
public:
    Renderer();
    ~Renderer();

    // Draws a whole frame of `size` pixels on black.
    void Draw(const DrawList& list, Vec2 size);

    // These three speak of the last Draw; its pixels can be read until the window is swapped.
    int drawCalls() const;
    Bitmap ReadPixels() const;
    // Makes the folder if need be; throws when the file cannot be written.
    void SavePng(const std::string& path) const;

private:
    class Device;
    std::unique_ptr<Device> _device;
};
