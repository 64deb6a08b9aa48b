/*
 * Fills itemList with one UIViewItem for each entry of parameter 0, passing true so that an entry
 * of type Item shows its name before its count.
 */
#include "game/ui/common/icons/PanelItemGet.h"

#include "game/ui/common/icons/UIViewItem.h"
#include "platform/template/Schema.h"
#include "protocol/item.pb.h"

void PanelItemGet::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    itemList->Show<UIViewItem>(param.Get<std::vector<item::ItemInfo>>(0),
                               [](UIViewItem& view, const auto& item) { view.Init(item, true); });
}

void PanelItemGet::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(itemList);
}
