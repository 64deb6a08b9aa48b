// The ladder: picks a hero and an opponent to challenge, and leads to its exchange, ranking and rewards.
#pragma once

#include "framework/ui/UISelectorList.h"
#include "game/ui/adventure/campaigns/CampaignPanel.h"
#include "protocol/ladder.pb.h"

class Button;
class Image;
class Label;

class PanelLadder : public CampaignPanel {
public:
    void OnOpen(const Params& param) override;
    void Describe(Schema& schema) const override;

private:
    void OnCreate() override;
    void AddListeners() override;
    void ShowPickButton(bool isWanted) override;
    void OnDataRefresh();
    void RefreshEnemyList();
    void RefreshRank();
    void RefreshCoin();
    void RefreshButton();
    void CelebrateClimb();
    void Challenge(int index);
    void OnLadderRank(const ladder::S2CLadderRank& ranks);

    Handle<UISelectorList> enemyList;
    Handle<Image> imgSelectHero;
    Handle<Node> pickHint;
    Handle<Button> btnRefresh, btnDailyReward, btnMonthReward;
    Handle<Label> textCoin;
};
