#include "game/ui/village/bounty/PanelTaskMain.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "game/core/ModelMessage.h"
#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelPlayer.h"
#include "game/models/ModelTask.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/Text.h"
#include "game/ui/heroes/hero/UIViewHeroInfo.h"
#include "game/ui/village/bounty/PanelTask.h"
#include "game/ui/village/bounty/UIViewTaskMainItem.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

namespace {

// By position on the board.
constexpr const char* kStartEvents[][2] = {
    {"act_enter_lowbounty", "act_enter_normalbounty"},
    {"act_enter_midbounty", "act_enter_rarebounty"},
    {"act_enter_highbounty", "act_enter_epicbounty"},
};

// What those events carry.
struct HeroInfoConfig {
    std::string Hero;

    friend void to_json(nlohmann::json& json, const HeroInfoConfig& info) { json = {{"Hero", info.Hero}}; }
};

Record<task::TaskAdventure> BountyAt(int index) {
    const auto& bounties = ModelTask::inst().data->taskadventures();
    return index >= 0 && index < bounties.size() ? Record(bounties[index]) : nullptr;
}

void ReportStart(int index, int heroId) {
    const auto hero = HeroConfig::GetItem(heroId);
    if (!hero || index >= std::ssize(kStartEvents)) return;
    const std::string json = nlohmann::json(HeroInfoConfig{hero->name}).dump();
    for (const char* event : kStartEvents[index]) VelmoraSDK::inst().afEvent(event, json);
    for (const char* event : kStartEvents[index]) VelmoraSDK::inst().UmengEvent(event, json);
}

}  // namespace

void PanelTaskMain::OnCreate() {
    UIPanel::OnCreate();
    bossList->SetSelectAction([this](int index) { OnSelectBoss(index); });
}

void PanelTaskMain::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const task::TaskData& board = *ModelTask::inst().data;
    const auto& bounties = board.taskadventures();
    bossList->Show<UIViewTaskMainItem>(bounties, std::mem_fn(&UIViewTaskMainItem::Init));
    btnGiveUp->SetActive(ModelSystem::inst().IsBeforeToday(board.giveuptime()));

    const auto open = std::ranges::find(bounties, false, &task::TaskAdventure::isfinish);
    btnGo->SetUsable(open != bounties.end());
    if (!bossList->SelectIndex(open - bounties.begin())) OnSelectBoss(-1);
}

void PanelTaskMain::AddListeners() {
    ModelPlayer::inst().onHeroUpdate.Subscribe(this, [this](int) {
        if (BountyAt(_curIndex)) ShowHero();
    });
    ModelTask::inst().onTaskGiveUp.Subscribe(this, &PanelTaskMain::BackToList);
    ModelTask::inst().onTaskAdventureUpdate.Subscribe(this, &PanelTaskMain::OnTaskAdventureUpdate);
}

void PanelTaskMain::OnUpdate(float) {
    const int secondsLeft = DateTime::kSecondsPerDay - 1 - ModelSystem::inst().GetNow().SecondOfDay();
    textTime->SetText(Text::Get(Text::BountyCountdown, ModelSystem::FormatTime(secondsLeft)));
}

void PanelTaskMain::OnSelectBoss(int index) {
    _curIndex = index;
    ShowHero();
}

void PanelTaskMain::ShowHero() { heroInfo->RefreshHeroInfo(BountyAt(_curIndex)->heroid()); }

void PanelTaskMain::OnBtnGoClick() {
    const auto bounty = BountyAt(_curIndex);
    if (!bounty) return;
    if (!ModelPlayer::inst().IsHeroUnlock(bounty->heroid())) return ShowToast(Text::BountyHeroMissing);
    if (bounty->isfinish()) return ShowToast(Text::BountyAlreadyFinished);

    // A hunt that really starts is reported, with its own hero; a start that the run under way refuses is not, as it
    // would tell of a hunt that never began.
    const bool blockedByRun = bool(ModelAdventure::inst().adventureInfo);
    ModelTask::inst().C2SBeginTask(_curIndex);
    if (!blockedByRun) ReportStart(_curIndex, bounty->heroid());
}

void PanelTaskMain::OnBtnGiveUpClick() {
    ModelTask::inst().C2SGiveUpTask();
    VelmoraSDK::inst().Report("act_giveup_bounty");
}

// The countdown has run out.
void PanelTaskMain::OnTaskAdventureUpdate() {
    if (ModelTask::inst().data->taskadventures().empty()) BackToList();
}

void PanelTaskMain::BackToList() {
    OnClose();
    PanelManager::inst().OpenPanel<PanelTask>();
}

void PanelTaskMain::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(bossList, textTime, heroInfo, btnGo, btnGiveUp);
    BIND_ACTIONS(OnBtnGoClick, OnBtnGiveUpClick);
}
