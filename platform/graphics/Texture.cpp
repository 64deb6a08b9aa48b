/*
 * Queues pixels in main memory and moves them to a GL texture when the renderer asks. Upload
 * creates the texture on first use and sends the queued patches; it must come before Bind, which
 * uses the name as it stands. The destructor makes no GL call but leaves the name for
 * FreeDestroyed.
 */
#include "platform/graphics/Texture.h"

#include <GLES2/gl2.h>

#include <atomic>

namespace {

// A texture can be destroyed while no context is current, even during the process's exit, so this list is never freed.
std::vector<GLuint>& DestroyedNames() {
    static auto* names = new std::vector<GLuint>;
    return *names;
}

std::atomic<size_t> onTheDevice = 0;

GLenum GlFormat(Bitmap::Format format) { return format == Bitmap::Format::Rgba ? GL_RGBA : GL_LUMINANCE_ALPHA; }

}  // namespace

Texture::~Texture() {
    if (!_name) return;
    DestroyedNames().push_back(_name);
    onTheDevice -= bytes();
}

size_t Texture::deviceBytes() { return onTheDevice; }

void Texture::FreeDestroyed() {
    auto& names = DestroyedNames();
    if (!names.empty()) glDeleteTextures(static_cast<GLsizei>(names.size()), names.data());
    names.clear();
}

void Texture::Paint(glm::ivec2 topLeft, Painter painter) { _waiting.push_back({topLeft, std::move(painter)}); }

// Rows are counted from the top, so the bottom edge has the larger coordinate: a 2 by 2 block at
// (0, 0) of a 4 by 4 texture gives min (0, 0.5) and max (0.5, 0).
Rect Texture::UvOf(glm::ivec2 topLeft, glm::ivec2 size) const {
    const Vec2 whole(_size);
    return {Vec2(topLeft.x, topLeft.y + size.y) / whole, Vec2(topLeft.x + size.x, topLeft.y) / whole};
}

void Texture::Upload() const {
    if (!_name) Allocate();
    if (_waiting.empty()) return;
    glBindTexture(GL_TEXTURE_2D, _name);
    // The queue is emptied before any painter runs, so a patch queued by a painter waits for the
    // next Upload.
    for (const Patch& patch : std::exchange(_waiting, {})) Send(patch);
}

void Texture::Bind(Filter filter) const {
    glBindTexture(GL_TEXTURE_2D, _name);
    if (std::exchange(_filter, filter) == filter) return;
    for (const GLenum use : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, use, filter == Filter::Smooth ? GL_LINEAR : GL_NEAREST);
}

void Texture::Allocate() const {
    glGenTextures(1, &_name);
    glBindTexture(GL_TEXTURE_2D, _name);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows are tightly packed; GL's default alignment of 4 would misread a row of 6 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum format = GlFormat(_format);
    glTexImage2D(GL_TEXTURE_2D, 0, format, _size.x, _size.y, 0, format, GL_UNSIGNED_BYTE, nullptr);
    onTheDevice += bytes();
}

void Texture::Send(const Patch& patch) const {
    const Bitmap pixels = patch.painter();
    // Only a patch that covers the whole texture can make it opaque, so atlas pages stay false.
    _opaque = pixels.size == _size && pixels.IsOpaque();
    glTexSubImage2D(GL_TEXTURE_2D, 0, patch.topLeft.x, patch.topLeft.y, pixels.size.x, pixels.size.y,
                    GlFormat(pixels.format), GL_UNSIGNED_BYTE, pixels.bytes.data());
}
