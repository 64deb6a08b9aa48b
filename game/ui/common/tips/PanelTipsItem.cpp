/*
 * Shows an item's name and description, with a picture of the hero that its row points to.
 */
#include "game/ui/common/tips/PanelTipsItem.h"

#include "game/tables/HeroConfig.h"
#include "game/tables/ItemConfig.h"
#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void PanelTipsItem::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    const auto item = ItemConfig::GetItem(param.Get<int>(1));
    if (!item) return OnClose();
    textName->SetText(item->name);
    textDesc->SetText(item->desc);

    const auto hero = HeroConfig::GetItem(item->heroid);
    // Set both ways, so an item whose heroid has no row hides the picture instead of showing one
    // that belongs to no hero.
    imgPro->SetActive(static_cast<bool>(hero));
    if (hero) imgPro->SetSprite(hero->smallpicture);
}

void PanelTipsItem::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textDesc, imgPro);
}
