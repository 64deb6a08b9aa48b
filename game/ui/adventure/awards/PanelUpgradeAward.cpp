/*
 * Offers the cards of the run's first waiting choice, or an offering in their place. A picked card
 * is sent and the panel closes; an offering is requested first, and the panel stays until the
 * answer opens PanelOffering, which closes it. PanelOffering calls OpenIfPending when it closes,
 * so a choice still waiting is shown next.
 */
#include "game/ui/adventure/awards/PanelUpgradeAward.h"

#include "game/core/AudioManager.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelGuide.h"
#include "game/ui/adventure/awards/PanelOffering.h"
#include "game/ui/adventure/awards/UIUpgradeAward.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void PanelUpgradeAward::OpenIfPending() {
    const auto run = ModelAdventure::inst().adventureInfo;
    if (run->upgradechoice_size() > 0) PanelManager::inst().OpenPanel<PanelUpgradeAward>({run->upgradechoice(0)});
}

void PanelUpgradeAward::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    // Lets a new opening ask for an offering again.
    _offered = false;
    btnOffering->SetActive(!ModelGuide::inst().IsInGuide());
    uiList->Show<UIUpgradeAward>(param.Get<adventure::UpgradeChoice>(0).cards(), [this](auto& award, int cardId) {
        award.Init(cardId, [this](int picked) { Pick(picked); });
    });
    AudioManager::inst().Play("levelUp");
}

void PanelUpgradeAward::AddListeners() {
    ModelAdventure::inst().onAdventureOffering.Subscribe(this, &PanelUpgradeAward::OnOffering);
}

void PanelUpgradeAward::Pick(int cardId) {
    ModelAdventure::inst().C2SAdventureUpgradeAward(cardId);
    // Closes without waiting for the answer.
    OnClose();
}

// The request names no choice, so a second click would spend the next award unseen. The cards stay to take, for
// the server may refuse the offering.
void PanelUpgradeAward::OnOfferingClick() {
    // The exchange returns the old value while setting the flag, so just the first click after an
    // opening gets through.
    if (ModelGuide::inst().IsInGuide() || std::exchange(_offered, true)) return;
    ModelAdventure::inst().C2SAdventureOffering();
    VelmoraSDK::inst().Report("act_sacrifice");
}

void PanelUpgradeAward::OnOffering(int offeringId) {
    // One answer is enough: a later one must not open the altar again from here.
    ModelAdventure::inst().onAdventureOffering.Unsubscribe(this);
    PanelManager::inst().OpenPanel<PanelOffering>({offeringId});
}

void PanelUpgradeAward::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(btnOffering, uiList);
    BIND_ACTIONS(OnOfferingClick);
}
