/*
 * Reuses card views in first-in, first-out order and instantiates one when none is parked. A view
 * comes back through RecycleItem, which either parks it under this node or hands it to the other
 * pool, so each pool holds one kind.
 */
#include "game/ui/battle/cards/BattleCardPool.h"

#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/tips/TipsTrigger.h"
#include "platform/template/Schema.h"
#include "platform/template/Template.h"
#include "platform/time/Tween.h"

ViewHandCard& BattleCardPool::GetItem(Node& parent) {
    if (_itemQueue.empty()) _itemQueue.emplace(Instantiate(itemPrefab->node(), node()).Get<ViewHandCard>());
    ViewHandCard& item = *_itemQueue.front();
    _itemQueue.pop();
    item.node().SetParent(parent);
    item.node().SetAlpha(1);
    item.node().SetBlocksRaycasts(true);
    // After SetParent, because the reset position and the shade both depend on the parent.
    item.Reset();
    return item;
}

void BattleCardPool::RecycleItem(ViewHandCard& item, bool enableAnim) {
    if (enableAnim) {
        Tween::KillUnder(item.node());
        item.node().SetAlpha(0);
        item.node().SetBlocksRaycasts(false);
    }
    // The fade and raycast changes are already done if wanted, hence false. The two pools need
    // different indices, or a view would be passed back and forth without end.
    if (!Keeps(item)) return enemyPool->RecycleItem(item, false);
    if (auto* trigger = item.item->node().Get<TipsTrigger>()) trigger->Trigger(false);
    item.Reset();
    item.node().SetParent(node(), Keep::WorldPlacement);
    _itemQueue.emplace(item);
}

bool BattleCardPool::Keeps(const ViewHandCard& item) const { return index != (item.hidesInHand() ? 0 : 1); }

void BattleCardPool::Describe(Schema& schema) const {
    BIND_FIELDS(itemPrefab);
    BIND_VALUES(index);
}
