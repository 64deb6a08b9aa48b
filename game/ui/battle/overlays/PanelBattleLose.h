// Announces a lost adventure battle, and closes by itself.
#pragma once

#include "game/ui/battle/overlays/BattleOverlay.h"

class PanelBattleLose : public BattleOverlay {
public:
    void OnOpen(const Params& param) override;
};
