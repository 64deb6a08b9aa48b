// The picture and the tip of something that the player can be given.
#pragma once

#include <optional>
#include <string>

#include "game/ui/common/tips/Tip.h"

class Image;

// "UI/Sprites/Coin/101.png"
std::string CoinSpritePath(int coinId);

struct Reward {
    // By the `rewardtype` of the dungeon's and the ladder's goods; `value` is the rune or the item.
    static Reward OfType(int rewardType, int value);
    // By the type and the id of an ItemInfo. Only an item has a tip.
    static Reward OfItem(int itemType, int itemId);

    // Draws it in `icon` and puts its tip on `control`. An unknown kind leaves the icon as it is.
    void Show(Image& icon, Node& control) const;

    std::optional<std::string> picture;
    Tip tip;
};
