// Rasterised glyphs on atlas pages. When it is full it starts afresh; a page lives on for as long as a text uses it.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/graphics/ShelfPacker.h"
#include "platform/graphics/Texture.h"
#include "platform/text/Font.h"

class GlyphCache {
public:
    static constexpr int kPageSide = 1024;
    static constexpr int kMostPages = 3;
    static constexpr int kLargestSize = 192;

    struct Cell {
        TexturePtr texture;  // null for a glyph without ink
        Rect uv;
        Rect area;  // in pixels from the pen
    };

    static GlyphCache& inst();

    // The size at which to rasterise a text that is `pixels` high: the larger the text, the coarser the steps, so that
    // one which grows smoothly passes through few of them.
    static int SizeFor(float pixels);

    // The shift and the stroke are rounded to quarters of a pixel. The cell is valid until the next call.
    const Cell& Get(const Font& font, Font::Rendering rendering);

private:
    Cell Store(Font::Picture picture);
    void StartPage();

    std::unordered_map<uint64_t, Cell> _cells;
    std::shared_ptr<Texture> _page;
    ShelfPacker _packer;
    int _pageCount = 0;
};
