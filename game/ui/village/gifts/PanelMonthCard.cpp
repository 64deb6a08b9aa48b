/*
 * Has each month card redraw itself when the player model announces a change. The cards come from
 * the template through Describe, so their number is not fixed here.
 */
#include "game/ui/village/gifts/PanelMonthCard.h"

#include "game/models/ModelPlayer.h"
#include "game/ui/village/gifts/UIViewMonthCardItem.h"
#include "platform/template/Schema.h"

void PanelMonthCard::AddListeners() {
    ModelPlayer::inst().onMonthCardUpdate.Subscribe(this, &PanelMonthCard::RefreshItems);
}

void PanelMonthCard::RefreshItems() {
    for (const auto& item : items) item->Refresh();
}

void PanelMonthCard::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(items);
}
