/*
 * Mixes table and battle data: name, description and level come from the monster's row, while the
 * damage and health bonuses come from the battle message. With no anchor in parameter 0, the base
 * leaves the popup's place alone.
 */
#include "game/ui/common/tips/PanelTipsBattleMonster.h"

#include "game/tables/MonsterConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/tips/MonsterDifficulty.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"
#include "protocol/battle.pb.h"

void PanelTipsBattleMonster::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    const auto& side = param.Get<battle::BattlePlayer>(0);
    const auto monster = MonsterConfig::GetItem(side.monsterid());
    if (!monster) return OnClose();
    textName->SetText(monster->name);
    textDesc->SetText(monster->desc);
    textLevel->SetText(LevelText(monster->LEVEL));
    // Parameter 1 is the hero's level. Just the wording of the comparison is used here; its colour
    // is not applied to the label.
    textDifficulty->SetText(Text::Get(MonsterDifficulty::Of(monster->LEVEL, param.Get<int>(1)).text));
    textDmg->SetText(Text::Get(Text::DamageBonus, WholePercent(side.dmgadd())));
    textHp->SetText(Text::Get(Text::MonsterHealthBonus, WholePercent(side.hpadd())));
}

void PanelTipsBattleMonster::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textDesc, textLevel, textDifficulty, textDmg, textHp);
}
