// Hands out one side's card views and takes them back. The parked ones are its children, so its node stays hidden.
#pragma once

#include <queue>

#include "platform/scene/Node.h"

class ViewHandCard;

class BattleCardPool : public Component {
public:
    int index = 0;  // 0 keeps the face-up views, 1 those of the opponent
    Handle<BattleCardPool> enemyPool;

    // A view as good as new, as the last child of `parent`.
    ViewHandCard& GetItem(Node& parent);
    // A view of the other pool's kind is passed on to that.
    void RecycleItem(ViewHandCard& item, bool enableAnim = true);

    void Describe(Schema& schema) const override;

private:
    bool Keeps(const ViewHandCard& item) const;

    Handle<ViewHandCard> itemPrefab;
    std::queue<Handle<ViewHandCard>> _itemQueue;
};
