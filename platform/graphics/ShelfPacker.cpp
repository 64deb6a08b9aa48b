/*
 * Puts each block on the shortest shelf with room for it, and opens a new shelf below when that
 * would waste height.
 */
#include "platform/graphics/ShelfPacker.h"

std::optional<glm::ivec2> ShelfPacker::Place(glm::ivec2 size) {
    if (size.x > _side) return std::nullopt;
    Shelf* best = nullptr;
    for (Shelf& shelf : _shelves) {
        const bool fits = shelf.height >= size.y && shelf.filled + size.x <= _side;
        if (fits && (!best || shelf.height < best->height)) best = &shelf;
    }

    // A block 10 high accepts a shelf of up to 15; a taller one serves only when no new shelf
    // fits.
    const bool wasteful = !best || best->height * 2 > size.y * 3;
    if (wasteful && _filled + size.y <= _side) {
        best = &_shelves.emplace_back(_filled, size.y, 0);
        _filled += size.y;
    }
    if (!best) return std::nullopt;
    best->filled += size.x;
    return glm::ivec2(best->filled - size.x, best->top);
}
