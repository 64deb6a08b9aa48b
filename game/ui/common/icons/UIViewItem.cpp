/*
 * Lets Reward::OfItem choose the picture and the tip of an ItemInfo, then writes a caption if the
 * template has a label for it. A currency or a pack shows its count alone.
 */
#include "game/ui/common/icons/UIViewItem.h"

#include "game/tables/GameConst.h"
#include "game/tables/ItemConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/icons/Reward.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/item.pb.h"

namespace {

std::string Caption(const item::ItemInfo& item, bool withName) {
    const std::string count = CountText(item.itemcount());
    if (item.itemtype() != GameConst::ItemType::Item) return count;
    const auto row = ItemConfig::GetItem(item.itemid());
    // With the name "Ore" and the count text "5" this gives "Ore 5"; without a name or a row the
    // space stays, giving " 5".
    return (withName && row ? row->name : "") + " " + count;
}

}  // namespace

void UIViewItem::Init(const item::ItemInfo& item, bool isAddName) {
    Reward::OfItem(item.itemtype(), item.itemid()).Show(*icon, node());
    if (textCount) textCount->SetText(Caption(item, isAddName));
}

void UIViewItem::Describe(Schema& schema) const {
    BIND_FIELDS(icon);
    BIND_OPTIONAL_FIELDS(textCount);
}
