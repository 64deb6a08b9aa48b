/*
 * Leads the player on after a battle, by a route chosen from the battle's type. A route opens a
 * panel or enters another game state, and tells the battle model that the battle has ended. A lost
 * adventure battle takes a detour: the defeat overlay comes first, and only its callback decides
 * between resuming, failing and going back to the main state.
 */
#include "game/ui/battle/screen/BattleResultRoute.h"

#include "framework/ui/PanelManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/VelmoraSDK.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelBattle.h"
#include "game/models/ModelDungeon.h"
#include "game/ui/battle/overlays/PanelBattleLose.h"
#include "game/ui/battle/overlays/PanelBattleWin.h"

using battle::BattleResult;

namespace {

// Runs when the defeat overlay has closed, so it judges the run as it stands then, not as it stood
// at the moment of defeat.
void AfterAdventureDefeat(const BattleResult& result) {
    const auto run = ModelAdventure::inst().adventureInfo;
    // Without a run to revive or fail, the lost battle would leave the player on a finished screen with no way on.
    if (!run) {
        ModelBattle::inst().BattleEnd();
        return GameStateManager::inst().EnterState(GameState::Main);
    }
    // For a guide run no panel opens and the battle is not ended from here.
    if (run->isguide()) return;
    // A count of 0 opens the resume panel and leaves the battle open; from 1 on the run fails and
    // the battle ends.
    if (run->resumecount() == 0) {
        PanelManager::inst().OpenPanel("PanelAdventureResume");
        return;
    }
    PanelManager::inst().OpenPanel("PanelAdventureFail", {result});
    ModelBattle::inst().BattleEnd();
}

void RouteAdventure(const BattleResult& result) {
    if (!result.iswin()) {
        // The result is captured by value, since the callback runs after this function has
        // returned and the reference may be gone.
        const std::function<void()> next = [result] { AfterAdventureDefeat(result); };
        PanelManager::inst().OpenPanel<PanelBattleLose>({result, next});
        return;
    }
    PanelManager::inst().OpenPanel<PanelBattleWin>({result});
    ModelBattle::inst().BattleEnd();
}

void RouteDungeon(const BattleResult& result) {
    const int level = ModelDungeon::inst().data->currentlevel();
    // Level 7 reports act_stage7_clear when won and act_stage7_fail when lost.
    VelmoraSDK::inst().Report(Format(result.iswin() ? "act_stage{0}_clear" : "act_stage{0}_fail", level));
    if (result.iswin())
        PanelManager::inst().OpenPanel("PanelDungeonBattleResult");
    else
        GameStateManager::inst().EnterState(GameState::Main, {false, "PanelDungeon"});
    ModelBattle::inst().BattleEnd();
}

void RouteLadder(const BattleResult& result) {
    PanelManager::inst().OpenPanel("PanelLadderBattleResult", {result.iswin()});
    ModelBattle::inst().BattleEnd();
}

void RouteTest() {
    ModelBattle::inst().BattleEnd();
    GameStateManager::inst().EnterState(GameState::BattleTest);
}

}  // namespace

void RouteBattleResult(const BattleResult& result) {
    using enum ModelBattle::EBattleType;
    switch (ModelBattle::EBattleType(result.type())) {
        case Adventure: return RouteAdventure(result);
        case Dungeon: return RouteDungeon(result);
        case Ladder: return RouteLadder(result);
        case Test: return RouteTest();
    }
}
