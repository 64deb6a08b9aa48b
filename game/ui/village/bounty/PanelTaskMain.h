// The bounty board: the day's wanted monsters, and the hero who must hunt the selected one.
#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"

class Button;
class Label;
class UIViewHeroInfo;

class PanelTaskMain : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void OnUpdate(float deltaTime) override;
    void OnSelectBoss(int index);
    void ShowHero();
    void OnBtnGoClick();
    void OnBtnGiveUpClick();
    void OnTaskAdventureUpdate();
    void BackToList();

    Handle<UISelectorList> bossList;
    Handle<Label> textTime;
    Handle<UIViewHeroInfo> heroInfo;
    Handle<Button> btnGo, btnGiveUp;
    int _curIndex = -1;
};
