// The player's hero in a battle, with the bonuses of its training. Takes {its BattlePlayer}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class Label;

class PanelTipsBattleHero : public PanelTipsBase {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textName, textDesc, textLevel, textDmg, textHp;
};
