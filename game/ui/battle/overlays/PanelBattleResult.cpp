/*
 * Picks the banner picture and the title from the result's win flag, then leaves score,
 * announcement and fade to the base.
 */
#include "game/ui/battle/overlays/PanelBattleResult.h"

#include "platform/template/Schema.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/battle.pb.h"

void PanelBattleResult::OnOpen(const Params& param) {
    BattleOverlay::OnOpen(param);
    const bool won = result().iswin();
    back->SetSprite(std::string(won ? "UI/Textures/Result/battleV.png" : "UI/Textures/Result/battleF.png"));
    // Comes after the sprite, so that the size is that of the picture just chosen.
    back->SetNativeSize();
    titleWin->SetActive(won);
    titleLose->SetActive(!won);
    ShowScore(*textScore);
    Announce();
    FadeAway();
}

void PanelBattleResult::Describe(Schema& schema) const {
    BattleOverlay::Describe(schema);
    BIND_FIELDS(back, textScore, titleWin, titleLose);
}
