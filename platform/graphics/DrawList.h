// A frame as quads in screen pixels (y up), back to front, in batches of one texture, material and clip.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/Quad.h"

class Material;
class Texture;
using MaterialPtr = std::shared_ptr<Material>;
using TexturePtr = std::shared_ptr<const Texture>;

class DrawList {
public:
    static constexpr Rect kNoClip{{-1e6f, -1e6f}, {1e6f, 1e6f}};

    struct Batch {
        TexturePtr texture;  // null draws as solid white
        MaterialPtr material;
        Rect clip;
        size_t first = 0, count = 0;

        size_t end() const { return first + count; }
        bool Uses(const TexturePtr& otherTexture, const MaterialPtr& otherMaterial, const Rect& otherClip) const {
            return texture == otherTexture && material == otherMaterial && clip == otherClip;
        }
    };

    // Keeps the memory.
    void Clear() {
        _batches.clear();
        _size = 0;
    }

    // Room for `count` quads, valid until the next Add. The caller writes all of each: they hold an earlier frame's.
    std::span<Quad> Add(const TexturePtr& texture, const MaterialPtr& material, const Rect& clip, size_t count) {
        if (count == 0) return {};
        if (_batches.empty() || !_batches.back().Uses(texture, material, clip))
            _batches.push_back({texture, material, clip, _size, 0});
        _batches.back().count += count;
        _size += count;
        if (_quads.size() < _size) _quads.resize(_size);
        return {_quads.data() + _size - count, count};
    }

    // Overwrites `count` quads from `first` with those of `with`. False, and nothing changes, unless `with` has just
    // that many and each has the texture, material and clip of the one that it replaces.
    bool Replace(size_t first, size_t count, const DrawList& with);

    size_t size() const { return _size; }
    size_t batchCount() const { return _batches.size(); }
    std::span<const Quad> quads() const { return {_quads.data(), _size}; }
    std::span<const Batch> batches() const { return _batches; }

private:
    std::vector<Quad> _quads;  // never shrinks
    std::vector<Batch> _batches;
    size_t _size = 0;
};
