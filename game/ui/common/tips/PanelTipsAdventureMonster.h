// The monster of a map cell and what it drops. Takes {monster id, hero level, whether it is a boss}.
#pragma once

#include "game/ui/common/tips/PanelTipsBase.h"

class Label;

class PanelTipsAdventureMonster : public PanelTipsBase {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Label> textName, textDesc, textLevel, textDifficulty, textCoin, textExp;
};
