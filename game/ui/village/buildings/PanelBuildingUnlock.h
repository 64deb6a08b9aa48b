// What a building that is not built yet would bring, what it needs and what it costs.
#pragma once

#include "game/ui/village/buildings/BuildingPanel.h"

class Button;

class PanelBuildingUnlock : public BuildingPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void OnBuildingReported(const player::BuildingInfo& info) override;
    void ShowTerms();
    void UnlockForGold();
    void UnlockForDiamonds(int price);
    void Unlock(const char* event);

    Handle<Image> heroIcon;
    Handle<Label> textHero, textCondition, textAdvanceDiamond, textGrayGold, textUnlockGold, textUnlockDiamond;
    Handle<Button> btnHeroIcon, btnAdvance, btnGrayUnlock, btnUnlockGold, btnUnlockDiamond;
    Handle<AnimationPlayer> buildingAnim;
    BuildingConfig::Row _cfg;
};
