// The player's rune stones: the sorted list, one stone in detail, and the way to merging.
#pragma once

#include <optional>

#include "game/models/Record.h"
#include "game/ui/heroes/NameList.h"
#include "game/ui/heroes/runes/RuneListPanel.h"

class Button;
class Image;
class Label;

class PanelRuneStone : public RuneListPanel {
public:
    void OnOpen(const Params& param) override;
    void OnClose() override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    // Redraws the detail and the list; kNoRuneStone leaves no stone in detail.
    void OnStonesChanged(int guidInDetail);

    void OnTagClick(int index) override;
    void OnDirectionFlipped() override { RefreshList(kNoRuneStone, /*stayPage=*/false); }
    void OnHeroTagSelectClick();
    void OnSelectHero(int index);
    void ChooseHero(int index);
    // `guid` is the stone to highlight, and stayPage false goes back to the first page.
    void RefreshList(int guid, bool stayPage);

    int shownGuid() const { return _curInfo ? _curInfo->guid() : kNoRuneStone; }
    // Null empties the detail and shows the hint in its place.
    void RefreshInfo(Record<player::RuneStoneInfo> stone);
    // The materials being picked, or no value when there is no merge to preview.
    void RefreshAddExp(const std::optional<RuneStones>& materials);

    void OnBtnUpgrade();
    void OnRequestCompound(int targetGuid, const RuneStones& materials);

    Handle<Node> detail, detailHint, nextLevel;
    Handle<Label> textName, textQua, textLevel, textExp, textDescCur, textDescNext, textNextLevel;
    Handle<Image> icon, imgExp, imgExpAdd;
    Handle<Button> btnCompoundOnekey, btnUpgrade;
    Handle<UISelectorList> heroList;
    Handle<Label> txtHeroSelect;
    Handle<Node> groupHero;

    // The stone in detail, or null. A record from the last lookup, so it is fetched again after
    // changes.
    Record<player::RuneStoneInfo> _curInfo;
    // A position in HeroConfig::list(), not a hero id; kAllHeroes turns the filter off.
    int _curSelectHeroIndex = kAllHeroes;
};
