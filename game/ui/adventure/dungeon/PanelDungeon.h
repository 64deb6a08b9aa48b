// The dungeon: picks a level and a hero to challenge it with, and leads to its exchange, bag, ranking and rewards.
#pragma once

#include "framework/ui/UISelectorList.h"
#include "game/ui/adventure/campaigns/CampaignPanel.h"
#include "protocol/dungeon.pb.h"

class Button;
class Label;
class Pager;

class PanelDungeon : public CampaignPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void ShowPickButton(bool isWanted) override { btnSelectHero->SetActive(isWanted); }
    void RefreshAll();
    void RefreshLevelList();
    void RefreshRight();
    void RefreshChallengeTimes();
    void OnChallengeClick();
    void OnAddChallengeTimesClick();
    void OnDungeonRank(const dungeon::S2CDungeonRank& ranks);

    Handle<Pager> pager;
    Handle<UISelectorList> levelList;
    Handle<Button> btnChallenge, btnAddChallengeTimes, btnDailyRank, btnTotalReward, btnBag;
    Handle<Label> textChallengeTimes, textTotalDiamond, textExp, textCurrentDiamond, textBagCount;
    Handle<Node> ruleTips;

    int _currentLevel = kNone;
};
