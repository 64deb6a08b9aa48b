#include "game/models/ModelBattle.h"

#include "game/core/GameStateManager.h"
#include "game/models/ModelGuide.h"
#include "game/models/Requests.h"

void ModelBattle::Init() {
    Listen(&ModelBattle::S2CEnterBattle);
    Listen(&ModelBattle::S2CBattleEvent);
    Listen(&ModelBattle::S2CBattleInfo);
    Listen(&ModelBattle::S2CBattleResult);
}

void ModelBattle::OnReconnect() { onBattleReconnect.Raise(); }

void ModelBattle::S2CEnterBattle(const battle::S2CEnterBattle& msg) {
    if (!msg.has_info()) return Log::Error("S2CEnterBattle without a battle");
    battleInfo = msg.info();
    GameStateManager::inst().EnterState(GameState::Battle);
}

void ModelBattle::S2CBattleEvent(const battle::S2CBattleEvent& msg) { onBattleEvent.Raise(msg.evts()); }

void ModelBattle::S2CBattleInfo(const battle::S2CBattleInfo& msg) { battleInfo = RecordIf(msg.has_info(), msg.info()); }

void ModelBattle::S2CBattleResult(const battle::S2CBattleResult& msg) {
    if (!msg.has_result()) return Log::Error("S2CBattleResult without a result");
    onBattleResult.Raise(msg.result());
}

void ModelBattle::C2SUseCard(int cardGuid) { Send<battle::C2SUseCard>(cardGuid); }

void ModelBattle::C2SUseEquip(int cardGuid) { Send<battle::C2SUseEquip>(cardGuid); }

void ModelBattle::C2SBattleChooseCard(int guid) { Send<battle::C2SBattleChooseCard>(guid); }

void ModelBattle::C2SBattleSelectCards(int cardId) { Send<battle::C2SBattleSelectCards>(cardId); }

void ModelBattle::C2SUseBattleSkill(int skillId) { Send<battle::C2SUseBattleSkill>(skillId); }

void ModelBattle::C2SUseBattleRune(int runeId) { Send<battle::C2SUseBattleRune>(runeId); }

void ModelBattle::C2SBattleEndTurn() { Send<battle::C2SBattleEndTurn>(); }

void ModelBattle::C2SBattleSuicide() {
    if (Require(ModelGuide::inst().IsFinished(), Text::CannotSurrenderInTutorial)) Send<battle::C2SBattleSuicide>();
}

void ModelBattle::C2SBattleTest(const battle::BattleTestPlayerInfo& self, const battle::BattleTestPlayerInfo& enemy) {
    Send<battle::C2SBattleTest>(self, enemy);
}
