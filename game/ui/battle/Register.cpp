/*
 * Hands the component types of the battle UI to the registry, grouped by the part of the screen
 * they serve: the main panel, cards, skills and runes, tokens and buffs, results, card selection
 * and the test bench.
 */
#include "game/ui/battle/Register.h"

#include "game/ui/battle/bench/PanelBattleTest.h"
#include "game/ui/battle/bench/ViewBattleTestPlayerInfo.h"
#include "game/ui/battle/bench/ViewBattleTestTokenItem.h"
#include "game/ui/battle/cards/BattleCardPool.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/HandCardInfo.h"
#include "game/ui/battle/cards/HandFitter.h"
#include "game/ui/battle/cards/ViewEnemyHandCard.h"
#include "game/ui/battle/overlays/CardSelectItem.h"
#include "game/ui/battle/overlays/PanelBattleLose.h"
#include "game/ui/battle/overlays/PanelBattleResult.h"
#include "game/ui/battle/overlays/PanelBattleSelectCards.h"
#include "game/ui/battle/overlays/PanelBattleWin.h"
#include "game/ui/battle/overlays/PanelCardList.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/battle/widgets/BattleRuneItem.h"
#include "game/ui/battle/widgets/BattleSkillItem.h"
#include "game/ui/battle/widgets/BuffItem.h"
#include "game/ui/battle/widgets/BuffView.h"
#include "game/ui/battle/widgets/FloatingNumbers.h"
#include "game/ui/battle/widgets/ViewBattleToken.h"
#include "game/ui/battle/widgets/ViewRuneTrigger.h"
#include "game/ui/battle/widgets/ViewSkill.h"
#include "platform/template/ComponentRegistry.h"

// A new battle component that templates are to use needs its type in one of these lists and its
// header among the includes.
void RegisterBattleComponents() {
    RegisterComponents<PanelBattle, ViewBattlePlayerInfo>();
    // ViewHandCard has no include under its own name here; it arrives through another header, so
    // take care when removing one that looks unused.
    RegisterComponents<ViewHandCard, ViewEnemyHandCard, BattleCardPool, CardColumn, HandFitter, HandCardInfo>();
    RegisterComponents<ViewSkill, BattleSkillItem, BattleRuneItem, ViewRuneTrigger, FloatingNumbers>();
    RegisterComponents<ViewBattleToken, BuffView, BuffItem>();
    RegisterComponents<PanelBattleWin, PanelBattleLose, PanelBattleResult>();
    RegisterComponents<PanelBattleSelectCards, CardSelectItem, PanelCardList>();
    // The bench is registered like the rest, with no build switch around it.
    RegisterComponents<PanelBattleTest, ViewBattleTestPlayerInfo, ViewBattleTestTokenItem>();
}
