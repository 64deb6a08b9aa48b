// A building's hero and their price. Opened with [hero id] to look only, or with [building id, int: not 0 for its
// second hero, optional bool: look only].
#pragma once

#include "framework/ui/UIPanel.h"
#include "game/tables/BuildingConfig.h"

class AblityItem;
class AnimationPlayer;
class Button;
class Label;
class SkillItem;

class PanelHeroUnlock : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void ShowOffer(bool viewOnly);
    void RefreshHero(int heroId);
    void Buy(int balance, int refusalText);

    Handle<AnimationPlayer> anim;
    Handle<Button> btnGoldUnlock, btnDiamondUnlock;
    Handle<Label> textGold, textDiamond, textName, textDesc;
    Handle<AblityItem> ablityItem;
    Handle<SkillItem> skill1, skill2;
    BuildingConfig::Row _buildingCfg;
    int _heroId = 0;
};
