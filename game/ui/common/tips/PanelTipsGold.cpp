/*
 * Shows the village's gold yield as it stands when the popup opens.
 */
#include "game/ui/common/tips/PanelTipsGold.h"

#include "game/models/ModelPlayer.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelTipsGold::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    // Read once for both labels, so they agree with each other, but an open popup does not follow
    // later changes to the yield.
    const auto yield = ModelPlayer::inst().GetVillageYield();
    textHour->SetText(Text::Get(Text::GoldPerHourPrefix) + ToText(yield.perHour));
    textCapacity->SetText(Text::Get(Text::GoldCapacityPrefix) + ToText(yield.capacity));
}

void PanelTipsGold::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textHour, textCapacity);
}
