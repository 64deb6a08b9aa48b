/*
 * Turns a DrawList into GL calls, with the GL objects held by a Device. Draw first walks the
 * batches from front to back, uploading textures until it finds a quad that hides the whole
 * screen. It then sends all quads to one vertex buffer and draws from that quad onwards, back to
 * front. Each batch is split into runs that share a sampling and a chunk of the index buffer, and
 * each run is one draw call. The GL context must be current throughout the Device's life.
 */
#include "platform/graphics/Renderer.h"

#include <GLES2/gl2.h>

#include <cmath>
#include <filesystem>
#include <glm/geometric.hpp>
#include <map>
#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/Material.h"
#include "platform/graphics/ShaderProgram.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/Texture.h"

namespace {

using Batch = DrawList::Batch;
using Sampling = ShaderProgram::Sampling;

const Shader kTextured{"Default", "void main() { gl_FragColor = Sample(uv) * color; }"};
const Shader kSolid{"Solid", "void main() { gl_FragColor = color; }"};

// As many as 16-bit indices reach.
constexpr size_t kQuadsPerChunk = 16384;
constexpr size_t kIndicesPerQuad = 6;
// Plain filtering averages two texels each way; beyond this many to a pixel it skips too much.
constexpr float kShrunkTexelsPerPixel = 2.6f;

// The reference is to the texture that the batch or the white sprite holds, so it must not outlive
// them.
const Texture& TextureOf(const Batch& batch) { return batch.texture ? *batch.texture : *Sprite::White()->texture; }

// Compares addresses, so a batch without a texture and one that names the white sprite's texture
// are treated alike.
bool IsSolidWhite(const Batch& batch) { return &TextureOf(batch) == Sprite::White()->texture.get(); }

// A material may have a shader that writes any alpha, so only batches without one can count as
// opaque.
bool HasOpaqueSurface(const Batch& batch) { return !batch.material && TextureOf(batch).opaque(); }

bool HasOpaqueColor(const Quad& quad) {
    // The top byte of the combined colours is 0xff only if all four alphas are.
    return (quad[0].color & quad[1].color & quad[2].color & quad[3].color) >> 24 == 0xff;
}

// Judged by pixel centres, as the rasteriser does.
bool Covers(const Rect& area, Vec2 screen) {
    // On a screen 800 wide, an area from 0.4 to 799.6 covers it, since the outermost centres are
    // at 0.5 and 799.5.
    return area.min.x < 0.5f && area.min.y < 0.5f && area.max.x > screen.x - 0.5f && area.max.y > screen.y - 0.5f;
}

bool Covers(const Quad& quad, Vec2 screen) {
    // The two diagonals together require each corner to lie beyond its own corner of the screen.
    // The edges between them then lie outside too, so this holds for skewed quads as well. A
    // mirrored quad fails.
    return Covers(Rect{quad[0].position, quad[2].position}, screen) &&
           Covers(Rect{{quad[1].position.x, quad[3].position.y}, {quad[3].position.x, quad[1].position.y}}, screen);
}

// Uploads the textures of what can be seen, and returns the last quad that hides everything beneath it, if any.
std::optional<size_t> UploadDownToBackdrop(const DrawList& list, Vec2 screen) {
    for (auto batch = list.batches().rbegin(); batch != list.batches().rend(); ++batch) {
        // Comes before the tests because the backdrop's own texture is needed as well. Batches
        // beneath the backdrop are not reached, and so are not uploaded for this frame.
        TextureOf(*batch).Upload();
        if (!HasOpaqueSurface(*batch) || !Covers(batch->clip, screen)) continue;
        // Comparing before the decrement lets the unsigned index stop at the batch's first quad,
        // even when that is 0.
        for (size_t index = batch->end(); index-- > batch->first;)
            if (HasOpaqueColor(list.quads()[index]) && Covers(list.quads()[index], screen)) return index;
    }
    return std::nullopt;
}

Sampling SamplingOf(const Quad& quad, Vec2 textureSize) {
    const auto shrunkTowards = [&](const Vertex& corner) {
        // Measures the two edges that leave the first corner, in texels and in pixels. Squared
        // lengths work for rotated quads and need no root. An edge of 256 texels on 64 pixels is
        // shrunk, as 256 exceeds 64 * 2.6 = 166.4; on 100 pixels it is not, as the limit is 260.
        // Both edges must be shrunk, so a picture squeezed in one direction stays Plain.
        const Vec2 texels = (corner.uv - quad[0].uv) * textureSize;
        const Vec2 pixels = (corner.position - quad[0].position) * kShrunkTexelsPerPixel;
        return glm::dot(texels, texels) > glm::dot(pixels, pixels);
    };
    return shrunkTowards(quad[1]) && shrunkTowards(quad[3]) ? Sampling::Shrunk : Sampling::Plain;
}

// A picture of the screen's size that is drawn pixel for pixel needs no filtering, which is a third of its cost in
// software.
bool IsUnscaledBackdrop(const Batch& batch, const Quad& quad, Vec2 screen) {
    // The bottom-left corner has v = 1 because the picture's top row is at v = 0. The batch must
    // hold this quad alone, since the filter is chosen once for the whole batch.
    const bool whole = quad[0].uv == Vec2(0, 1) && quad[2].uv == Vec2(1, 0) && Vec2(TextureOf(batch).size()) == screen;
    const Vec2 corner(std::round(quad[0].position.x), std::round(quad[0].position.y));
    return whole && batch.count == 1 && quad[0].position == corner && quad[2].position == corner + screen;
}

void SetEnabled(GLenum feature, bool enabled) { enabled ? glEnable(feature) : glDisable(feature); }

// False when the clip leaves nothing to draw.
bool ApplyClip(const Rect& clip, Vec2 screen) {
    // Cutting to the screen first keeps the numbers below from being negative, so that adding a
    // half and truncating rounds to the nearest: 10.4 gives 10 and 10.5 gives 11.
    const Rect visible = clip.Intersection({{0, 0}, screen});
    if (visible.empty()) return false;
    SetEnabled(GL_SCISSOR_TEST, !Covers(visible, screen));
    const glm::ivec2 min(visible.min + 0.5f), max(visible.max + 0.5f);
    glScissor(min.x, min.y, max.x - min.x, max.y - min.y);
    return true;
}

std::vector<uint16_t> QuadIndices() {
    std::vector<uint16_t> indices(kQuadsPerChunk * kIndicesPerQuad);
    uint16_t* next = indices.data();
    for (size_t quad = 0; quad < kQuadsPerChunk; ++quad)
        for (const int corner : {0, 1, 2, 2, 3, 0}) *next++ = static_cast<uint16_t>(quad * 4 + corner);
    return indices;
}

// While a buffer is bound, GL reads its pointer arguments as byte offsets into that buffer.
const void* BufferOffset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

}  // namespace

// Owns the buffers and the compiled programs, and remembers the state of the last frame. Draw sets
// up the frame, DrawBatch chooses state and program, and DrawQuads issues the calls.
class Renderer::Device {
public:
    Device() {
        // GL gives no version without a current context, so the mistake shows here and not in some
        // later call.
        if (!glGetString(GL_VERSION)) throw std::logic_error("a Renderer needs a Window");
        glGenBuffers(1, &_vertices);
        glGenBuffers(1, &_indices);
        const auto indices = QuadIndices();
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, indices.size() * sizeof(uint16_t), indices.data(), GL_STATIC_DRAW);
        // Enabled once for all programs, because each ShaderProgram binds its attributes to the
        // same locations.
        for (GLuint attribute = 0; attribute < ShaderProgram::kAttributeCount; ++attribute)
            glEnableVertexAttribArray(attribute);
        // Colours reach the blending premultiplied, so the source is added whole.
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glClearColor(0, 0, 0, 1);
        glDisable(GL_DITHER);
    }

    ~Device() {
        // The programs in _compiled are deleted after this body, as members are, so the context
        // must still be current then.
        glDeleteBuffers(1, &_vertices);
        glDeleteBuffers(1, &_indices);
        Texture::FreeDestroyed();
    }

    void Draw(const DrawList& list, Vec2 size) {
        screen = size;
        drawCalls = 0;
        Texture::FreeDestroyed();
        const auto backdrop = UploadDownToBackdrop(list, screen);

        glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
        // Clearing obeys the scissor test, which the last batch of the previous frame may have
        // left on.
        glDisable(GL_SCISSOR_TEST);
        // A backdrop overwrites every pixel, which makes clearing needless.
        if (!backdrop) glClear(GL_COLOR_BUFFER_BIT);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
        glBindBuffer(GL_ARRAY_BUFFER, _vertices);
        glBufferData(GL_ARRAY_BUFFER, list.quads().size_bytes(), list.quads().data(), GL_STREAM_DRAW);
        // Makes the first run of the frame set the attribute pointers anew.
        _chunk.reset();

        for (const Batch& batch : list.batches()) {
            // With the backdrop at quad 40, a batch of quads 30 to 49 starts at 40, and one of
            // quads 0 to 29 is skipped.
            const size_t first = std::max(batch.first, backdrop.value_or(0));
            if (first < batch.end() && ApplyClip(batch.clip, screen)) DrawBatch(batch, first, list.quads());
        }
    }

    Vec2 screen{0, 0};
    int drawCalls = 0;

private:
    // One call for the batch, unless some of its pictures are drawn far smaller than they are and others are not.
    void DrawBatch(const Batch& batch, size_t first, std::span<const Quad> quads) {
        const Texture& texture = TextureOf(batch);
        const bool solid = IsSolidWhite(batch);
        // A material without a shader uses a built-in one, yet its batch is still blended, since
        // HasOpaqueSurface accepts no material at all.
        const bool custom = batch.material && batch.material->shader();
        const Shader& shader = custom ? *batch.material->shader() : solid ? kSolid : kTextured;
        const bool opaque =
            HasOpaqueSurface(batch) && std::ranges::all_of(quads.subspan(first, batch.end() - first), HasOpaqueColor);
        // Opaque quads would come out the same with blending, so it is switched off to spare
        // reading the frame back.
        SetEnabled(GL_BLEND, !opaque);
        texture.Bind(IsUnscaledBackdrop(batch, quads[first], screen) ? Texture::Filter::Nearest
                                                                     : Texture::Filter::Smooth);

        const auto samplingAt = [&](size_t index) {
            return solid ? Sampling::Plain : SamplingOf(quads[index], texture.size());
        };
        // A run also ends at a chunk boundary, because one call can reach only one chunk. Quads
        // 16380 to 16389 need two calls, of 4 and 6 quads. The end starts one further on, so a run
        // that begins on a boundary still advances.
        while (first < batch.end()) {
            const Sampling sampling = samplingAt(first);
            size_t end = first + 1;
            while (end < batch.end() && end % kQuadsPerChunk != 0 && samplingAt(end) == sampling) ++end;
            ProgramOf(shader, sampling).Use(screen, texture, batch.material.get());
            DrawQuads(first, end - first);
            first = end;
        }
    }

    void DrawQuads(size_t first, size_t count) {
        // Quad 16386 is the third of chunk 1: the pointers move to that chunk, and the indices
        // start at 2 * 6 * 2 = 24 bytes.
        PointAtChunk(first / kQuadsPerChunk);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(count * kIndicesPerQuad), GL_UNSIGNED_SHORT,
                       BufferOffset(first % kQuadsPerChunk * kIndicesPerQuad * sizeof(uint16_t)));
        ++drawCalls;
    }

    void PointAtChunk(size_t chunk) {
        // Stores the new chunk and returns early if it was already set. The pointers refer to the
        // buffer bound at this moment, so Draw must have bound the vertices.
        if (std::exchange(_chunk, chunk) == chunk) return;
        const size_t start = chunk * kQuadsPerChunk * sizeof(Quad);
        const auto point = [start](GLuint attribute, size_t offset) {
            glVertexAttribPointer(attribute, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), BufferOffset(start + offset));
        };
        point(ShaderProgram::kPosition, offsetof(Vertex, position));
        point(ShaderProgram::kUv, offsetof(Vertex, uv));
        point(ShaderProgram::kUv1, offsetof(Vertex, uv1));
        point(ShaderProgram::kUv2, offsetof(Vertex, uv2));
        // Normalising turns the bytes 0 to 255 into 0 to 1. Red is PackColor's lowest byte, and so
        // comes first in little-endian memory.
        glVertexAttribPointer(ShaderProgram::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex),
                              BufferOffset(start + offsetof(Vertex, color)));
    }

    const ShaderProgram& ProgramOf(const Shader& shader, Sampling sampling) {
        Compiled& compiled = _compiled[shader.source];
        auto& program = sampling == Sampling::Plain ? compiled.plain : compiled.shrunk;
        // Each sampling is compiled when first needed. After a failure no further variant of this
        // source is tried, but one that was already compiled stays in use.
        if (!program && !compiled.broken)
            compiled.broken = !Guarded("shader " + shader.name, [&] { program.emplace(shader.source, sampling); });
        if (program) return *program;
        // Ends the fallback below, which would otherwise call itself for ever. The test is on the
        // address, so kTextured must be passed on by reference.
        if (&shader == &kTextured) throw std::runtime_error("the graphics driver cannot compile the default shader");
        return ProgramOf(kTextured, sampling);
    }

    struct Compiled {
        std::optional<ShaderProgram> plain, shrunk;
        bool broken = false;
    };

    GLuint _vertices = 0, _indices = 0;
    std::optional<size_t> _chunk;
    std::map<std::string, Compiled>
        _compiled;  // by source, so that a shader which is loaded again is not compiled again
};

Renderer::Renderer() : _device(std::make_unique<Device>()) {}

// Defined here because deleting the Device needs its complete type.
Renderer::~Renderer() = default;

void Renderer::Draw(const DrawList& list, Vec2 size) { _device->Draw(list, size); }

int Renderer::drawCalls() const { return _device->drawCalls; }

Bitmap Renderer::ReadPixels() const {
    // Before the first Draw the screen is 0 by 0, so the result is empty and GL is not asked.
    Bitmap frame{glm::ivec2(_device->screen)};
    if (frame.bytes.empty()) return frame;
    glReadPixels(0, 0, frame.size.x, frame.size.y, GL_RGBA, GL_UNSIGNED_BYTE, frame.bytes.data());
    // GL gives the bottom row first.
    for (int top = 0, bottom = frame.size.y - 1; top < bottom; ++top, --bottom)
        std::swap_ranges(frame.At(0, top), frame.At(0, top + 1), frame.At(0, bottom));
    return frame;
}

void Renderer::SavePng(const std::string& path) const {
    // A bare file name has an empty parent path; making it absolute first gives the current
    // folder.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    ReadPixels().SavePng(path);
}
