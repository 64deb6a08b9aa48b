/*
 * Shows either the winning or the losing node, as the one bool passed on opening says, and leaves
 * for the main state on confirmation.
 */
#include "game/ui/adventure/ladder/PanelLadderBattleResult.h"

#include "game/core/GameStateManager.h"
#include "platform/template/Schema.h"
#include "platform/ui/Button.h"

void PanelLadderBattleResult::OnCreate() {
    UIPanel::OnCreate();
    btnConfirm->onClick.Subscribe(this, [] {
        // PanelLadder is named by a string here, which the compiler does not check against the
        // class.
        GameStateManager::inst().EnterState(GameState::Main, {false, "PanelLadder"});
    });
}

void PanelLadderBattleResult::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    const bool won = param.Get<bool>(0);
    win->SetActive(won);
    lose->SetActive(!won);
}

void PanelLadderBattleResult::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(win, lose, btnConfirm);
}
