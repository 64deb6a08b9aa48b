/*
 * Drives the dungeon screen from the data object that ModelDungeon holds: opening the screen and
 * each data push both run RefreshAll, which redraws the levels, the figures on the right, the
 * challenge count and the time. A click on a level only stores its number in _currentLevel, and
 * the challenge button later sends it together with the inherited _currentHeroIndex. The ranking
 * takes two steps: its button asks the server, and the panel opens when the answer arrives.
 */
#include "game/ui/adventure/dungeon/PanelDungeon.h"

#include "game/core/ModelMessage.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelDungeon.h"
#include "game/tables/CampaignPrice.h"
#include "game/tables/Text.h"
#include "game/ui/adventure/campaigns/RankTexts.h"
#include "game/ui/adventure/dungeon/PanelDungeonBag.h"
#include "game/ui/adventure/dungeon/PanelDungeonBuyChallengeTimes.h"
#include "game/ui/adventure/dungeon/PanelDungeonExchange.h"
#include "game/ui/adventure/dungeon/PanelDungeonRank.h"
#include "game/ui/adventure/dungeon/PanelDungeonReward.h"
#include "game/ui/adventure/dungeon/PanelDungeonRewardReceive.h"
#include "game/ui/adventure/dungeon/UIDungeonLevelItem.h"
#include "game/ui/common/layout/Pager.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/base/Format.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

constexpr int kLevelsOnAPage = 6;

// ModelDungeon must already hold its data when this is called, as the pointer is followed straight
// away.
const dungeon::DungeonData& Data() { return *ModelDungeon::inst().data; }

}  // namespace

void PanelDungeon::OnCreate() {
    CampaignPanel::OnCreate();
    pager->onTurn.Subscribe(this, &PanelDungeon::RefreshLevelList);
    // Levels count from 1 and list places from 0: on a page whose first() is 6, place 2 picks
    // level 9.
    levelList->SetSelectAction([this](int index) { _currentLevel = pager->first() + index + 1; });
    btnChallenge->onClick.Subscribe(this, &PanelDungeon::OnChallengeClick);
    btnAddChallengeTimes->onClick.Subscribe(this, &PanelDungeon::OnAddChallengeTimesClick);
    OpensScreen<PanelDungeonBag>(*btnBag);
    OpensScreen<PanelDungeonExchange>(*btnExchange);
    OpensScreen<PanelDungeonReward>(*btnReward);
    // The reward is read at the click, not when the button is set up, so the popup gets the latest
    // one.
    btnDailyRank->onClick.Subscribe(
        this, [] { PanelManager::inst().OpenPanel<PanelDungeonRewardReceive>({Data().dailyreward()}); });
    btnTotalReward->onClick.Subscribe(
        this, [] { PanelManager::inst().OpenPanel<PanelDungeonRewardReceive>({Data().monthreward()}); });
    btnRank->onClick.Subscribe(this, [] { ModelDungeon::inst().C2SDungeonRank(); });
    SetTip(*ruleTips, Tip::DungeonRule());
}

void PanelDungeon::AddListeners() {
    CampaignPanel::AddListeners();
    ModelDungeon::inst().onDataUpdate.Subscribe(this, &PanelDungeon::RefreshAll);
    ModelDungeon::inst().onRank.Subscribe(this, &PanelDungeon::OnDungeonRank);
}

void PanelDungeon::OnOpen(const Params& param) {
    CampaignPanel::OnOpen(param);
    RefreshAll();
}

// A data push lands here too, so it turns back to the first page and drops the chosen level and
// hero.
void PanelDungeon::RefreshAll() {
    // The pages reach as far as the next level to clear.
    pager->SetItemCount(std::min(Data().currentlevel(), Data().monsterids_size() - 1) + 1, kLevelsOnAPage);
    // RefreshLevelList reads first(), so the page has to be set before it runs.
    pager->SetPage(0);
    _currentLevel = kNone;
    RefreshLevelList();
    RefreshRight();
    RefreshChallengeTimes();
    OnSelectHero(kNone);
    RefreshTime();
}

void PanelDungeon::RefreshLevelList() {
    const ModelDungeon& model = ModelDungeon::inst();
    // The last page may be short: with 20 monsters and first() at 18, two levels are left. The
    // count comes from all monsters, not from the pager's limit, so locked levels still fill up
    // the page of the next level to clear.
    const int count = std::min(kLevelsOnAPage, Data().monsterids_size() - pager->first());
    levelList->Foreach<UIDungeonLevelItem>(count, [&](int index, UIDungeonLevelItem& item) {
        const int level = pager->first() + index + 1;
        // monsterids counts from 0, so level 7 finds its monster at 6.
        item.Init(level, Data().monsterids(level - 1), model.IsPass(level), model.CanChallenge(level));
    });
}

void PanelDungeon::RefreshRight() {
    textTotalDiamond->SetText(Data().totaldiamond());
    textExp->SetText(Data().dungeonexp());
    textCurrentDiamond->SetText(Data().dungeondiamond());
    textRank->SetText(OwnDungeonRank());
    textBagCount->SetText(Format("({0})", Data().bagcards_size()));
    ShowClaim(*btnDailyRank, Data().has_dailyreward());
    ShowClaim(*btnTotalReward, Data().has_monthreward());
}

void PanelDungeon::RefreshChallengeTimes() {
    textChallengeTimes->SetText(Format("{0}/{1}", Data().curchallengetimes(), Data().maxchallengetimes()));
}

void PanelDungeon::OnChallengeClick() {
    ModelDungeon::inst().C2SBeginDungeonBattle(_currentHeroIndex, _currentLevel);
    VelmoraSDK::inst().Report(Format("act_stage{0}_enter", _currentLevel));
}

void PanelDungeon::OnAddChallengeTimesClick() {
    // At the limit the popup is not opened at all; below it, the popup gets the number bought so
    // far and works out the price from that.
    if (Data().buychallengetimes() >= CampaignPrice::kMaxBoughtChallenges)
        return ShowToast(Text::NoMoreChallengePurchases);
    PanelManager::inst().OpenPanel<PanelDungeonBuyChallengeTimes>({Data().buychallengetimes()});
}

void PanelDungeon::OnDungeonRank(const dungeon::S2CDungeonRank& ranks) {
    PanelManager::inst().OpenPanel<PanelDungeonRank>({ranks});
}

void PanelDungeon::Describe(Schema& schema) const {
    CampaignPanel::Describe(schema);
    BIND_FIELDS(pager, levelList, btnChallenge, btnAddChallengeTimes, btnDailyRank, btnTotalReward, btnBag, ruleTips);
    BIND_FIELDS(textChallengeTimes, textTotalDiamond, textExp, textCurrentDiamond, textBagCount);
}
