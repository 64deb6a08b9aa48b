/*
 * Fills the skill popup from the row named by parameter 1, logging and closing if there is none.
 */
#include "game/ui/common/tips/PanelTipsSkill.h"

#include "game/tables/SkillConfig.h"
#include "game/tables/Text.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelTipsSkill::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    const auto skill = SkillConfig::GetItem(param.Get<int>(1));
    if (!skill) {
        Log::Info("tipskill id 为 null");
        return OnClose();
    }
    textName->SetText(skill->name);
    textCost->SetText(Text::Get(Text::CostPrefix) + ToText(skill->cost));
    // The cooldown is handed to the text as an argument, whereas the cost above is appended to a
    // prefix.
    textCold->SetText(Text::Get(Text::SkillCooldown, skill->cold));
    // The row's values are turned into texts first, then put into the description by FormatList.
    textDesc->SetText(FormatList(skill->desc, ToTexts(skill->var)));
}

void PanelTipsSkill::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textCost, textCold, textDesc);
}
