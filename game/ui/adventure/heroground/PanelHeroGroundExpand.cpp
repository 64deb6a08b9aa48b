/*
 * Offers two ways out of a full hero ground and shows the price of expanding beside the player's
 * diamonds. Either choice closes this prompt: one opens the hero ground, the other sends the
 * request to expand.
 */
#include "game/ui/adventure/heroground/PanelHeroGroundExpand.h"

#include "game/models/ModelHeroGround.h"
#include "game/models/ModelPlayer.h"
#include "game/ui/adventure/heroground/PanelHeroGround.h"
#include "game/ui/common/Labels.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"

void PanelHeroGroundExpand::OnCreate() {
    UIPanel::OnCreate();
    btnDelete->onClick.Subscribe(this, &PanelHeroGroundExpand::OnDeleteClick);
    btnExpand->onClick.Subscribe(this, &PanelHeroGroundExpand::OnExpandClick);
}

void PanelHeroGroundExpand::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    ShowPrice(*textCost, ModelHeroGround::inst().GetExpandCost(), ModelPlayer::inst().info->diamond());
}

void PanelHeroGroundExpand::OnDeleteClick() {
    // No callback is passed, which is how the hero ground is asked to retire heroes, not pick one.
    PanelManager::inst().OpenPanel<PanelHeroGround>();
    OnClose();
}

void PanelHeroGroundExpand::OnExpandClick() {
    // Shares the hero ground's own request, so both buttons send and report the same thing.
    PanelHeroGround::Expand();
    if (alive()) OnClose();
}

void PanelHeroGroundExpand::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(btnDelete, btnExpand, textCost);
}
