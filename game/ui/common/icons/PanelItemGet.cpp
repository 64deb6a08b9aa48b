#include "game/ui/common/icons/PanelItemGet.h"

#include "game/ui/common/icons/UIViewItem.h"
#include "platform/template/Schema.h"
#include "protocol/item.pb.h"

void PanelItemGet::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const auto& items = param.Get<std::vector<item::ItemInfo>>(0);
    itemList->Foreach<UIViewItem>(std::ssize(items), [&](int i, UIViewItem& view) { view.Init(items[i], true); });
}

void PanelItemGet::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(itemList);
}
