/*
 * Runs the choice of a hero for a campaign screen. The button opens the picker, the picker hands
 * back a slot, and OnSelectHero stores that slot with its hero and redraws the sheet. Each update
 * of the hero ground then checks the stored pair again and drops the pick if they no longer match.
 */
#include "game/ui/adventure/campaigns/CampaignPanel.h"

#include "game/models/ModelHeroGround.h"
#include "game/ui/adventure/campaigns/RankTexts.h"
#include "game/ui/adventure/heroground/PanelHeroGround.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void CampaignPanel::OnCreate() {
    FighterSheet::OnCreate();
    btnSelectHero->onClick.Subscribe(this, &CampaignPanel::OpenPicker);
}

void CampaignPanel::AddListeners() {
    ModelHeroGround::inst().onHeroGroundUpdate.Subscribe(this, &CampaignPanel::DropHeroIfGone);
}

void CampaignPanel::RefreshTime() { textTime->SetText(DaysLeftText()); }

void CampaignPanel::OpenPicker() {
    // The pick can arrive after this screen is gone, so the lambda holds a handle and tests it.
    const PanelHeroGround::Choice pick = [self = Handle<CampaignPanel>(this)](int slot) {
        if (self) self->OnSelectHero(slot);
    };
    PanelManager::inst().OpenPanel<PanelHeroGround>({pick});
}

void CampaignPanel::OnSelectHero(int index) {
    _currentHero = ModelHeroGround::inst().GetHero(index);
    // A slot without a hero is stored as kNone, so the index and the hero are set or empty
    // together.
    _currentHeroIndex = _currentHero ? index : kNone;
    RefreshHero(_currentHero);
}

void CampaignPanel::RefreshHero(const Record<heroGround::GroundHero>& hero) {
    ShowHero(hero);
    ShowPickButton(!hero);
}

// A hero is known only by its slot, which a push may have given to another.
void CampaignPanel::DropHeroIfGone() {
    // The whole message is compared, so a changed field drops the pick as well as another hero
    // does.
    if (ModelHeroGround::inst().GetHero(_currentHeroIndex)->SerializeAsString() != _currentHero->SerializeAsString())
        OnSelectHero(kNone);
}

void CampaignPanel::ShowClaim(Button& button, bool waits) {
    button.SetUsable(waits);
    // The dot is optional: a button without a node of that name is only switched on or off.
    if (Node* dot = button.node().FindDeep("redDot")) dot->SetActive(waits);
}

void CampaignPanel::Describe(Schema& schema) const {
    FighterSheet::Describe(schema);
    BIND_FIELDS(btnSelectHero, btnReward, btnExchange, btnRank, textRank, textTime);
}
