/*
 * Shows one mercenary's name, text and price, and sends the request to hire them. The button does
 * not close the panel: that waits for the model's onEmployeeUpdate event, so the offer stays open
 * until the model reports a change.
 */
#include "game/ui/heroes/mercenaries/PanelEmployeeUnlock.h"

#include "game/models/ModelPlayer.h"
#include "game/ui/common/Labels.h"
#include "game/ui/heroes/mercenaries/MercenaryCard.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

void PanelEmployeeUnlock::OnCreate() {
    UIPanel::OnCreate();
    btnUnlock->onClick.Subscribe(this, [this] { ModelPlayer::inst().C2SUnlockEmployee(_id); });
}

void PanelEmployeeUnlock::AddListeners() {
    // Closes on an update about whichever mercenary, as the event is not compared with `_id`.
    ModelPlayer::inst().onEmployeeUpdate.Subscribe(this, [this] { OnClose(); });
}

void PanelEmployeeUnlock::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    _id = param.Get<int>(0);
    const auto row = MercenaryConfig::GetItem(_id);
    // An id without a table row closes the panel before the row is used below.
    if (!row) return OnClose();

    textName->SetText(MercenaryName(row));
    icon->SetSprite(row->picture);
    textDesc->SetText(MercenaryText(row));
    ShowPrice(*textCost, row->goldcost, ModelPlayer::inst().info->gold());
}

void PanelEmployeeUnlock::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textName, textDesc, textCost, icon, btnUnlock);
}
