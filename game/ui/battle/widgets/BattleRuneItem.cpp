/*
 * Binds a battle rune to a cool-down button: Init picks the picture and tip from the rune's table
 * row, Refresh passes its turns to ShowCoolDown, and a click sends the rune's id to ModelBattle.
 */
#include "game/ui/battle/widgets/BattleRuneItem.h"

#include "game/core/VelmoraSDK.h"
#include "game/models/ModelBattle.h"
#include "game/tables/RuneConfig.h"
#include "game/ui/common/tips/Tip.h"
#include "platform/ui/Image.h"

void BattleRuneItem::Init(const battle::BattleRune& state) {
    rune = state;
    const auto row = RuneConfig::GetItem(rune.runeid());
    if (!row) return;
    icon->SetSprite(row->skillpicture);
    // Reads the rune field when called, so the level follows later Refresh calls.
    SetTip(*this, [this] { return Tip::Rune(rune.runeid(), rune.level()); });
    Refresh(state, true);
}

void BattleRuneItem::Refresh(const battle::BattleRune& state, bool isInit) {
    rune = state;
    ShowCoolDown(rune.cooldown(), isInit);
}

void BattleRuneItem::OnClick() {
    if (isCold || isEnemy) return;
    ModelBattle::inst().C2SUseBattleRune(rune.runeid());
    VelmoraSDK::inst().Report("act_runeskill");
}
