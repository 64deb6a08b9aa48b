// Hands out places on a square atlas page, in rows of similar height.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <vector>

class ShelfPacker {
public:
    explicit ShelfPacker(int side = 0) : _side(side) {}

    // The top-left corner of a free block, or empty when none is left.
    std::optional<glm::ivec2> Place(glm::ivec2 size);

private:
    struct Shelf {
        int top = 0, height = 0, filled = 0;
    };

    int _side;
    int _filled = 0;
    std::vector<Shelf> _shelves;
};
