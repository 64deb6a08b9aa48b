// The hero screen: looking at heroes, training them and giving them runes and a mercenary.
// Opened with [], with [hero id], or as a picker with [hero id or 0, HeroCallback].
#pragma once

#include "framework/ui/UIList.h"
#include "game/ui/heroes/hero/HeroCallback.h"
#include "game/ui/heroes/hero/HeroSheet.h"

class UIViewItem;

class PanelHeroInfo : public HeroSheet<UIPanel> {
public:
    void OnOpen(const Params& param) override;
    void OnClose() override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;

    void OnHeroUpdate(int heroId);
    void OnHeroSelect(int heroId);
    void RefreshList();
    void RefreshHeroInfo();
    void ShowMercenary(int mercenaryId);
    void SetRuneTips(const player::PlayerHero& hero);
    void ShowMaterial(Training side, int itemId) override;

    void OnTrainingSent(Training side) override;
    void OnRuneSlotClick(int slot) override;
    void OnBtnEmployeeAddClick();
    void OnSelectEmployee(int id);
    void OnBtnGoClick();

    Handle<UIList> heroList;
    Handle<Button> btnEmployeeAdd, btnEmployee, btnGo;
    Handle<Label> textName, textDesc;
    Handle<UIViewItem> dmgItem, hpItem;
    Handle<Node> dmgRedPoint, hpRedPoint;
    HeroCallback _callback;
};
