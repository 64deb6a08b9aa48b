/*
 * Leads from the world map into an adventure. Turning the page refills its six places and selects
 * the last open area; SelectArea, the list's select action, fills the details and keeps the id in
 * _curSelectId. Both ways in, the go button and a hero's challenge, open the hero picker first and
 * enter the area only from its callback.
 */
#include "game/ui/adventure/entry/PanelAdventure.h"

#include "game/core/AudioManager.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/ui/adventure/entry/AdventureAreaItem.h"
#include "game/ui/adventure/entry/ChallengeHeroItem.h"
#include "game/ui/common/layout/Pager.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace {

// The list must hold at least this many items, since RefreshPage addresses each of them by its
// place.
constexpr int kAreasOnAPage = 6;
constexpr int kAnyHero = 0;

void PickHero(int suggestedHeroId, std::function<void(int heroId)> onPicked) {
    PanelManager::inst().OpenPanel("PanelHeroInfo", {suggestedHeroId, std::move(onPicked)});
}

}  // namespace

void PanelAdventure::OnCreate() {
    UIPanel::OnCreate();
    // A missing part ends the setup here, before anything is subscribed.
    if (!uiListLevel || !pager || !textTotalScore || !textScore || !textNewresult || !textPassTitle || !passedObj ||
        !btnGo)
        return Log::Error("PanelAdventure 组件未绑定");
    pager->SetItemCount(AdvanAreaConfig::Count(), kAreasOnAPage);
    pager->onTurn.Subscribe(this, &PanelAdventure::RefreshPage);
    btnGo->onClick.Subscribe(this, &PanelAdventure::OnGoClick);
    uiListLevel->SetSelectAction([this](int place) { SelectArea(place); });
}

void PanelAdventure::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    pager->SetPage(0);
    RefreshPage();
    textTotalScore->SetText(ModelAdventure::inst().GetTotalScore());
}

// The id is worked out from the position alone, so area ids must run without gaps: with first() at
// 6, place 2 is kFirstAreaId + 8.
int PanelAdventure::AreaAt(int place) const { return kFirstAreaId + pager->first() + place; }

void PanelAdventure::RefreshPage() {
    int lastOpen = 0;
    for (int place = 0; place < kAreasOnAPage; ++place) {
        const int areaId = AreaAt(place);
        Handle(uiListLevel->itemList.at(place)->node().Get<AdventureAreaItem>())->Init(areaId);
        // With places 0 to 3 open and the rest closed this ends at 3; with none open it stays at
        // 0.
        if (AdvanAreaConfig::GetItem(areaId) && ModelAdventure::inst().IsUnLock(areaId)) lastOpen = place;
    }
    uiListLevel->SelectIndex(lastOpen);
}

void PanelAdventure::SelectArea(int place) {
    const auto area = AdvanAreaConfig::GetItem(AreaAt(place));
    // A place past the last area has nothing to enter.
    if (!area) return btnGo->SetActive(false);
    _curSelectId = area->id;
    const auto& model = ModelAdventure::inst();
    const auto record = model.GetLevelInfo(area->id);
    const bool isCleared = model.IsPass(area->id);

    btnGo->SetActive(model.IsUnLock(area->id));
    lockedObj->SetActive(!model.IsUnLock(area->id));
    imgArea->SetSprite(area->Back2);
    textAreaName->SetText(area->name);
    textPassTitle->SetText(area->Title);
    passedObj->SetActive(isCleared);
    textScore->SetText(isCleared ? record->score() : 0);
    rewardObj->SetActive(!isCleared);
    textNewresult->SetText(area->reward);

    proCount1->SetActive(area->classChallence.size() == 1);
    heroList->Show<ChallengeHeroItem>(area->classChallence, [&](ChallengeHeroItem& item, int heroId) {
        const bool isDone = std::ranges::count(record->professions(), heroId) > 0;
        // The handler runs after SelectArea has returned, so it takes heroId by value.
        item.Init(heroId, isDone, area->challengeReward, [this, heroId] { OnChallengeClick(heroId); });
    });
}

void PanelAdventure::OnChallengeClick(int heroId) const {
    // Hero items take clicks even when locked, so a closed area or a hero the player lacks ends
    // here.
    if (!ModelAdventure::inst().IsUnLock(_curSelectId) || !ModelPlayer::inst().GetHeroInfo(heroId)) return;
    // The area id is copied now, so a later selection cannot change where the picked hero goes.
    // heroId is only a suggestion: the hero sent is the one picked.
    PickHero(heroId, [areaId = _curSelectId](int picked) { ModelAdventure::inst().C2SEnterAdventure(areaId, picked); });
}

void PanelAdventure::OnGoClick() const {
    AudioManager::inst().Play("walk");
    // The second sound, the report and the request wait until a hero is picked.
    PickHero(kAnyHero, [areaId = _curSelectId](int picked) {
        AudioManager::inst().Play("risestart");
        VelmoraSDK::inst().Report("act_newbie_1");
        ModelAdventure::inst().C2SEnterAdventure(areaId, picked);
    });
}

void PanelAdventure::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(uiListLevel, pager, btnGo, imgArea, textAreaName, textTotalScore, textScore, textNewresult,
                textPassTitle, passedObj, proCount1, rewardObj, lockedObj, heroList);
}
