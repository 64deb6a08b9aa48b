// Fills the parts that the widget <CardFace/> binds, whichever script holds them.
#pragma once

#include <string>

struct CardConfigItem;
class Image;
class Label;

struct CardFace {
    Image &background, &icon, &imgCost;
    Label &textCost, &textName, &textDesc;

    // With the card's printed cost; `element` is an ElementConfig id.
    void Show(const CardConfigItem& card, int element) const;
    // For a card that has no row: no picture and no text.
    void Blank() const;
};

// The emblem of an element; the badge behind a card's cost is the `picture` of its row.
std::string ElementSpritePath(int element);
