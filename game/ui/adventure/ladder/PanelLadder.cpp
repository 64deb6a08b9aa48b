/*
 * Runs the ladder screen from the data held in ModelLadder. Buttons send requests or open other
 * panels, and each ladder update redraws the opponents, rank, coins and claim buttons together. A
 * challenge joins the hero picked through the base panel with the opponent whose item was clicked.
 * On opening, a climb since the last known rank is celebrated once.
 */
#include "game/ui/adventure/ladder/PanelLadder.h"

#include "game/models/ModelLadder.h"
#include "game/ui/adventure/campaigns/RankTexts.h"
#include "game/ui/adventure/ladder/PanelLadderExchange.h"
#include "game/ui/adventure/ladder/PanelLadderRank.h"
#include "game/ui/adventure/ladder/PanelLadderReward.h"
#include "game/ui/adventure/ladder/PanelLadderRewardReceive.h"
#include "game/ui/adventure/ladder/PanelLadderUpgrade.h"
#include "game/ui/adventure/ladder/UIViewLadderHeroInfo.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kUnranked = 0;

// Looks the data up afresh on each call, so callers do not hold on to an older record.
const ladder::LadderData& Data() { return *ModelLadder::inst().data; }

}  // namespace

void PanelLadder::OnCreate() {
    CampaignPanel::OnCreate();
    btnRefresh->onClick.Subscribe(this, [] { ModelLadder::inst().C2SLadderRefreshEnemy(); });
    btnRank->onClick.Subscribe(this, [] { ModelLadder::inst().C2SLadderRank(); });
    OpensScreen<PanelLadderReward>(*btnReward);
    OpensScreen<PanelLadderExchange>(*btnExchange);
    // The reward is read at the click, not when the button is set up, so it is the one in the
    // current data.
    btnDailyReward->onClick.Subscribe(
        this, [] { PanelManager::inst().OpenPanel<PanelLadderRewardReceive>({Data().dailyreward()}); });
    btnMonthReward->onClick.Subscribe(
        this, [] { PanelManager::inst().OpenPanel<PanelLadderRewardReceive>({Data().monthreward()}); });
}

void PanelLadder::AddListeners() {
    CampaignPanel::AddListeners();
    ModelLadder::inst().onLadderUpdate.Subscribe(this, &PanelLadder::OnDataRefresh);
    ModelLadder::inst().onLadderRank.Subscribe(this, &PanelLadder::OnLadderRank);
}

void PanelLadder::OnOpen(const Params& param) {
    CampaignPanel::OnOpen(param);
    OnDataRefresh();
    // Each opening starts with no hero picked.
    OnSelectHero(kNone);
    CelebrateClimb();
    ModelLadder::inst().C2SRequestLadderRank();
}

void PanelLadder::ShowPickButton(bool isWanted) {
    imgSelectHero->SetEnabled(isWanted);
    pickHint->SetActive(isWanted);
}

void PanelLadder::OnDataRefresh() {
    RefreshEnemyList();
    RefreshRank();
    RefreshCoin();
    RefreshButton();
    RefreshTime();
}

void PanelLadder::RefreshRank() { textRank->SetText(OwnLadderRank()); }

void PanelLadder::RefreshCoin() { textCoin->SetText(Data().coin()); }

void PanelLadder::RefreshButton() {
    ShowClaim(*btnDailyReward, Data().has_dailyreward());
    ShowClaim(*btnMonthReward, Data().has_monthreward());
}

void PanelLadder::RefreshEnemyList() {
    enemyList->Foreach<UIViewLadderHeroInfo>(Data().players_size(), [this](int index, UIViewLadderHeroInfo& item) {
        // The index is the opponent's place in the ladder data, and comes back through the
        // callback to Challenge.
        item.Init(Data().players(index), index, [this](int challenged) { Challenge(challenged); });
    });
}

void PanelLadder::CelebrateClimb() {
    // A reference, so that the reset below reaches the model and outlives this panel.
    int& lastRank = ModelLadder::inst().lastRank;
    const int rank = Data().rank();
    // A lower number is a better rank. Going from 50 to 30 is a climb, while 30 to 30 or 30 to 45
    // is not. Coming from unranked, 0 to 80 counts too, which is why 0 is tested apart from the
    // comparison.
    if (lastRank == ModelLadder::kNoRank || rank == kUnranked || (lastRank != kUnranked && lastRank <= rank)) return;
    PanelManager::inst().OpenPanel<PanelLadderUpgrade>({lastRank, rank});
    // Forgetting the old rank keeps the same climb from being shown at the next opening.
    lastRank = ModelLadder::kNoRank;
}

void PanelLadder::Challenge(int index) { ModelLadder::inst().C2SChallengeLadder(_currentHeroIndex, index); }

void PanelLadder::OnLadderRank(const ladder::S2CLadderRank& ranks) {
    PanelManager::inst().OpenPanel<PanelLadderRank>({ranks});
}

void PanelLadder::Describe(Schema& schema) const {
    CampaignPanel::Describe(schema);
    // btnRank, btnReward, btnExchange and textRank are inherited, so they are not listed here.
    BIND_FIELDS(enemyList, imgSelectHero, pickHint, btnRefresh, btnDailyReward, btnMonthReward, textCoin);
}
