/*
 * Fills the ability popup from its table row when it opens, once the base has taken the anchor
 * from parameter 0.
 */
#include "game/ui/common/tips/PanelTipsAbility.h"

#include "game/tables/AbilityConfig.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelTipsAbility::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    const auto ability = AbilityConfig::GetItem(param.Get<int>(1));
    // An id without a row closes the popup here, before the code below reads through the empty
    // result.
    if (!ability) return OnClose();
    textName->SetText(ability->name);
    textCooldown->SetText(Text::Get(Text::CooldownPrefix) + ToText(ability->cold));
    textDesc->SetText(ability->desc);
}

void PanelTipsAbility::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textCooldown, textDesc);
}
