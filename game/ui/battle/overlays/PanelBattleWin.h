// What a won adventure battle has brought: score, gold and the hero's experience.
#pragma once

#include "game/ui/battle/overlays/BattleOverlay.h"

class Button;
class Slider;

class PanelBattleWin : public BattleOverlay {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void ShowHero();
    static void ReportToTutorial();

    Handle<Button> back;
    Handle<Label> textScore, Lv, exp, coin;
    Handle<Slider> bar;
};
