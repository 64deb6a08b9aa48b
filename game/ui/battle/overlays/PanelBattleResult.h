// Announces either result with a banner, and closes by itself.
#pragma once

#include "game/ui/battle/overlays/BattleOverlay.h"

class Image;

class PanelBattleResult : public BattleOverlay {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    Handle<Image> back;
    Handle<Label> textScore;
    Handle<Node> titleWin, titleLose;
};
