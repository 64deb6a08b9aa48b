// The monster of a battle. Takes {its BattlePlayer, the hero's level}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class Label;

class PanelTipsBattleMonster : public PanelTipsBase {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textName, textDesc, textLevel, textDifficulty, textDmg, textHp;
};
