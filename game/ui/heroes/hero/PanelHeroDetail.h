// A hero's starting deck, and a preview of their growth over a run's levels. Opened with [hero id].
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class AnimationPlayer;
class Button;
class Label;

class PanelHeroDetail : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void ChangeLevel(int by);
    void Refresh();

    Handle<UIList> cardList;
    Handle<AnimationPlayer> anim;
    Handle<Label> textName, textHp, textMp, textDeal, textLevel, textDesc;
    Handle<Button> btnAddLevel, btnSubLevel, btnUnlock;
    int _level = 1;
    int _heroId = 0;
};
