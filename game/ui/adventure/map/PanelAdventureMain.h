// The map of a run: the hero, the row of cells, and the buttons to everything else that a run has.
#pragma once

#include "framework/ui/UIList.h"
#include "framework/ui/UIPanel.h"

class AdventureAblityItem;
class AnimationPlayer;
class Button;
class CoinAnim;
class CustomHorizontalLayoutGroup;
class Image;
class Label;
class PanelAdventureMainCellItem;
class RunNews;
class UIViewAdventureGotItem;

class PanelAdventureMain : public UIPanel {
public:
    void OnOpen(const Params& param) override;
    void Refresh();
    // The coming cells hang below the road, where the news is told otherwise; it then moves beside the hero.
    void SetPreviewCell(bool isOpen);
    // In the order of the row.
    std::vector<Handle<PanelAdventureMainCellItem>> cells() const;

    void Describe(Schema& schema) const override;

protected:
    void OnCreate() override;
    void AddListeners() override;

private:
    void RefreshList();
    void RefreshHero();
    void RefreshBag();
    void RefreshCoin();
    void RefreshScore();
    void RefreshUpgradeAward();
    void RefreshAbility();
    void RefreshPreview();
    void RefreshBackgroud();

    Routine CellUpdate();
    Routine ShrinkAway(int guid);
    Routine GrowIn(Handle<Node> item);
    void ShowCellCount();

    void OnAdventureFailed();
    void OnBagClick();
    void OnSettingClick();
    void OnCollectionClick();
    void OnMissionClick();
    void OnBoxClick();
    void OnBackGroundClick();

    Handle<UIList> cellList, previewCells;
    Handle<CustomHorizontalLayoutGroup> cellGroup;
    Handle<Label> textCellCount;

    Handle<Image> imgHeroHP, imgHeroMP, imgExp;
    Handle<Label> textHeroHP, textHeroMP, textLevel, textDealCount, textExp;
    Handle<AnimationPlayer> heroAnimParent, levelUpAnim, addHpAnim;

    Handle<Label> textCoin, textScore, textBagCount, textFloor;
    Handle<Node> scoreTrigger, healthRow, bagDot, newsAside;
    Handle<RunNews> news;
    Handle<CoinAnim> coinAnim;
    Handle<Image> background;

    Handle<Button> btnBag, btnSetting, btnMission, btnCollection, btnBox, btnBackGround;
    Handle<AdventureAblityItem> ability;
    Handle<UIViewAdventureGotItem> gotItem;

    int _lastFloor = -1;
    Vec2 _newsPivot, _newsPosition;  // below the road
};
