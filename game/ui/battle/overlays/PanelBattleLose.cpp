/*
 * Starts the shared announcement and fade as soon as it opens.
 */
#include "game/ui/battle/overlays/PanelBattleLose.h"

void PanelBattleLose::OnOpen(const Params& param) {
    BattleOverlay::OnOpen(param);
    Announce();
    FadeAway();
}
