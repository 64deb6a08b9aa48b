/*
 * Describes a monster in three steps: its table row, its level against the hero's, then its drop.
 */
#include "game/ui/common/tips/PanelTipsAdventureMonster.h"

#include "game/tables/DropConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/ui/common/Labels.h"
#include "game/ui/common/tips/MonsterDifficulty.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelTipsAdventureMonster::OnOpen(const Params& param) {
    PanelTipsBase::OnOpen(param);
    // Parameter 0 is the monster id here and not a node, so the base has no anchor: it neither
    // places the popup nor closes it with a control.
    const auto monster = MonsterConfig::GetItem(param.Get<int>(0));
    if (!monster) return OnClose();
    textName->SetText(monster->name);
    textDesc->SetText(monster->desc);
    textLevel->SetText(LevelText(monster->LEVEL));

    const auto difficulty = MonsterDifficulty::Of(monster->LEVEL, param.Get<int>(1));
    textDifficulty->SetText(Text::Get(difficulty.text));
    textDifficulty->SetColor(difficulty.color);

    const auto drop = DropConfig::ForMonster(monster->LEVEL, param.Get<bool>(2));
    // A missing drop row does not close the popup, since the monster's own labels are already
    // written; textCoin and textExp are just left as they were.
    if (!drop) return;
    textCoin->SetText(CountText(drop->gold));
    textExp->SetText(CountText(drop->exp));
}

void PanelTipsAdventureMonster::Describe(Schema& schema) const {
    PanelTipsBase::Describe(schema);
    BIND_FIELDS(textName, textDesc, textLevel, textDifficulty, textCoin, textExp);
}
