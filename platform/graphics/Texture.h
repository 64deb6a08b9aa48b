// A picture on the graphics device, with premultiplied alpha. It needs no GL context until it is first drawn.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Math.h"
#include "platform/graphics/Bitmap.h"

class Texture {
public:
    using Painter = std::function<Bitmap()>;
    enum class Filter { Smooth, Nearest };

    Texture(glm::ivec2 size, Bitmap::Format format) : _size(size), _format(format) {}
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;
    ~Texture();

    glm::ivec2 size() const { return _size; }

    // `painter` runs when the texture is next drawn; its pixels go to `topLeft` and are not kept in main memory.
    void Paint(glm::ivec2 topLeft, Painter painter);
    // The texture coordinates of a block of pixels: min is its bottom-left corner, max its top-right.
    Rect UvOf(glm::ivec2 topLeft, glm::ivec2 size) const;

    // For the renderer, with the context current: uploads what is waiting, binds, and frees what has been destroyed.
    void Upload() const;
    void Bind(Filter filter) const;
    static void FreeDestroyed();
    // True when no pixel lets anything through; known after Upload.
    bool opaque() const { return _opaque; }
    // The pixels of all textures that live on the device now, in bytes.
    static size_t deviceBytes();

private:
    struct Patch {
        glm::ivec2 topLeft;
        Painter painter;
    };
    void Allocate() const;
    void Send(const Patch& patch) const;
    size_t bytes() const { return static_cast<size_t>(_size.x) * _size.y * static_cast<size_t>(_format); }

    glm::ivec2 _size;
    Bitmap::Format _format;
    mutable std::vector<Patch> _waiting;
    mutable unsigned _name = 0;
    mutable std::optional<Filter> _filter;
    mutable bool _opaque = false;
};

using TexturePtr = std::shared_ptr<const Texture>;
