// A reward or a cost as a stack that an item view can show.
#pragma once

#include "protocol/item.pb.h"

inline item::ItemInfo RewardStack(int type, int id, int count) {
    item::ItemInfo stack;
    stack.set_itemtype(type);
    stack.set_itemid(id);
    stack.set_itemcount(count);
    return stack;
}
