/*
 * Reads the earned diamonds and experience from the model's result, which must be set before the
 * panel opens, since no parameter carries it. Closing enters the main state and names the dungeon
 * panel to it, unless all panels are closing.
 */
#include "game/ui/adventure/dungeon/PanelDungeonBattleResult.h"

#include "game/core/GameStateManager.h"
#include "game/models/ModelDungeon.h"
#include "platform/template/Schema.h"
#include "platform/ui/Label.h"

void PanelDungeonBattleResult::OnOpen(const Params& param) {
    UIPanel::OnOpen(param);
    textDiamond->SetText(ModelDungeon::inst().result->diamond());
    textExp->SetText(ModelDungeon::inst().result->exp());
}

void PanelDungeonBattleResult::OnClose() {
    UIPanel::OnClose();
    // Otherwise the game is already on its way to another state.
    if (!PanelManager::inst().closingAll())
        GameStateManager::inst().EnterState(GameState::Main, {false, "PanelDungeon"});
}

void PanelDungeonBattleResult::Describe(Schema& schema) const {
    UIPanel::Describe(schema);
    BIND_FIELDS(textDiamond, textExp);
}
