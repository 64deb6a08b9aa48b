/*
 * Shows the hero waiting for a decision and sends the player's answer. Giving up is sent at once,
 * while saving first needs a free slot; Decide sends either answer and closes the panel.
 */
#include "game/ui/adventure/heroground/PanelHeroGroundSave.h"

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelHeroGround.h"
#include "game/ui/adventure/heroground/PanelHeroGroundExpand.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void PanelHeroGroundSave::OnCreate() {
    FighterSheet::OnCreate();
    btnSave->onClick.Subscribe(this, &PanelHeroGroundSave::OnSaveClick);
    btnGiveUp->onClick.Subscribe(this, [this] { Decide(false); });
}

void PanelHeroGroundSave::OnOpen(const Params& param) {
    FighterSheet::OnOpen(param);
    const auto& ground = ModelHeroGround::inst().info;
    // An unset message field still reads as a default hero, so its presence is tested to show no
    // figure in that case.
    ShowHero(RecordIf(ground->has_selecthero(), ground->selecthero()));
}

void PanelHeroGroundSave::OnSaveClick() {
    const ModelHeroGround& ground = ModelHeroGround::inst();
    // With 4 slots, 3 kept heroes leave room and the hero is saved. With 4 the prompt to make room
    // opens, and this panel stays for another try.
    if (ground.info->infos_size() < ground.GetGroundCount()) return Decide(true);
    PanelManager::inst().OpenPanel<PanelHeroGroundExpand>();
    VelmoraSDK::inst().Report("act_savehero");
}

void PanelHeroGroundSave::Decide(bool keep) {
    ModelHeroGround::inst().C2SSaveGroundHero(keep);
    if (alive()) OnClose();
}

void PanelHeroGroundSave::Describe(Schema& schema) const {
    FighterSheet::Describe(schema);
    BIND_FIELDS(btnSave, btnGiveUp);
}
