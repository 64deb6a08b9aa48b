/*
 * Shows how many revival potions the player holds and sends the answer to the offer. Either button
 * only sends C2SAdventureResume; nothing changes on screen until onAdventureResume fires, and
 * OnAnswer then returns to the adventure or opens the fail panel.
 */
#include "game/ui/adventure/entry/PanelAdventureResume.h"

#include "game/core/GameStateManager.h"
#include "game/core/ModelMessage.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelPlayer.h"
#include "game/ui/adventure/entry/PanelAdventureFail.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void PanelAdventureResume::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    textCount->SetText(ModelPlayer::inst().info->resurgencemedicine());
}

void PanelAdventureResume::AddListeners() {
    ModelAdventure::inst().onAdventureResume.Subscribe(this, &PanelAdventureResume::OnAnswer);
}

void PanelAdventureResume::OnConfirmClick() {
    // Without a potion nothing is sent or reported, so the offer still stands and the player can
    // give up instead.
    if (ModelPlayer::inst().info->resurgencemedicine() < 1) return ShowToast(Text::NoRevivePotion);
    ModelAdventure::inst().C2SAdventureResume(true);
    VelmoraSDK::inst().Report("act_revive");
}

void PanelAdventureResume::OnGiveUpClick() { ModelAdventure::inst().C2SAdventureResume(false); }

// A refused revival ends the run through PanelAdventureFail, whose button leads on to the main
// screen.
void PanelAdventureResume::OnAnswer(bool isRevived) {
    if (isRevived) return GameStateManager::inst().EnterState(GameState::Adventure);
    PanelManager::inst().OpenPanel<PanelAdventureFail>();
}

void PanelAdventureResume::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textCount, btnConfirm, btnGiveUp);
    BIND_ACTIONS(OnConfirmClick, OnGiveUpClick);
}
