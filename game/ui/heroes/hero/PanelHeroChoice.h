// A plain choice among all heroes. Opened with [HeroCallback]; the caller closes it.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"
#include "game/ui/heroes/hero/HeroCallback.h"

class Button;

class PanelHeroChoice : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;

    Handle<UIList> itemList;
    Handle<Button> btnConfirm;
    HeroCallback _callback;
    int _curHero = 0;
};
