// A building of the player's: its gold, its effects and its heroes.
#pragma once

#include "game/ui/village/buildings/BuildingPanel.h"

class Button;

class PanelBuildingInfo : public BuildingPanel {
public:
    // Call BuildingPanel's version first when overriding further: the unlock panel relies on it
    // having run before it uses the building's id.
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    // Redraws in place from the info just reported and stays open, unlike the unlock panel, which
    // closes itself on the same call.
    void OnBuildingReported(const player::BuildingInfo& info) override { Refresh(info); }
    void RefreshOrClose();
    void Refresh(const player::BuildingInfo& info);
    void ShowSecondHero(int heroId);
    // `which` is a pointer to member: the caller names an int column of the config row, so one
    // method can serve both heroes.
    void OpenHero(int BuildingConfigItem::*which) const;
    void OnBtnUpgradeClick();

    Handle<Label> textLevel, textHero1, textHero2;
    Handle<Image> heroIcon1, heroIcon2;
    Handle<Button> btnHero1, btnHero2, btnUnlockHero, btnUpgrade;
    Handle<Node> secondHero, topLevel;
    Handle<AnimationPlayer> anim;
};
