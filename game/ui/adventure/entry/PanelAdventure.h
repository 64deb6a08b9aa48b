// The world map, on which the player picks an area and then a hero for a run.
#pragma once

#include "framework/ui/UIPanel.h"
#include "framework/ui/UISelectorList.h"

class Button;
class Image;
class Label;
class Pager;

class PanelAdventure : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;

private:
    int AreaAt(int place) const;
    void RefreshPage();
    void SelectArea(int place);
    void OnChallengeClick(int heroId) const;
    void OnGoClick() const;

    Handle<UISelectorList> uiListLevel;
    Handle<Pager> pager;
    Handle<Button> btnGo;
    Handle<Image> imgArea;
    Handle<Label> textAreaName, textTotalScore, textScore, textNewresult, textPassTitle;
    Handle<Node> passedObj, proCount1, rewardObj, lockedObj;
    Handle<UIList> heroList;
    int _curSelectId = 0;
};
