#include "game/models/ModelBattle.h"

#include "game/core/GameStateManager.h"
#include "game/models/ModelGuide.h"
#include "game/models/Requests.h"

namespace {

// Cuts every list in `message`, at any depth, to ModelBattle::kMostInAList.
void CutLists(Message& message) {
    const auto& reflection = *message.GetReflection();
    std::vector<const google::protobuf::FieldDescriptor*> fields;
    reflection.ListFields(message, &fields);
    for (const auto* field : fields) {
        const bool isMessage = field->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_MESSAGE;
        if (!field->is_repeated()) {
            if (isMessage) CutLists(*reflection.MutableMessage(&message, field));
            continue;
        }
        while (reflection.FieldSize(message, field) > ModelBattle::kMostInAList) reflection.RemoveLast(&message, field);
        if (isMessage)
            for (int index = 0; index < reflection.FieldSize(message, field); ++index)
                CutLists(*reflection.MutableRepeatedMessage(&message, field, index));
    }
}

}  // namespace

void ModelBattle::Init() {
    Listen(&ModelBattle::S2CEnterBattle);
    Listen(&ModelBattle::S2CBattleEvent);
    Listen(&ModelBattle::S2CBattleInfo);
    Listen(&ModelBattle::S2CBattleResult);
}

void ModelBattle::OnReconnect() { onBattleReconnect.Raise(); }

void ModelBattle::S2CEnterBattle(const battle::S2CEnterBattle& msg) {
    // Entered without a battle, the screen would build nothing and offer no way out; the old battle is gone all the
    // same.
    if (!msg.has_info()) {
        BattleEnd();
        return Log::Error("S2CEnterBattle without a battle");
    }
    battle::BattleInfo info = msg.info();
    CutLists(info);
    battleInfo = std::move(info);
    GameStateManager::inst().EnterState(GameState::Battle);
}

// The events are played in turn, each in its own time, so only the lists within them are cut.
void ModelBattle::S2CBattleEvent(const battle::S2CBattleEvent& msg) {
    auto events = msg.evts();
    for (battle::BattleEvent& event : events) CutLists(event);
    onBattleEvent.Raise(events);
}

void ModelBattle::S2CBattleInfo(const battle::S2CBattleInfo& msg) {
    if (!msg.has_info()) return BattleEnd();
    battle::BattleInfo info = msg.info();
    CutLists(info);
    battleInfo = std::move(info);
}

void ModelBattle::S2CBattleResult(const battle::S2CBattleResult& msg) {
    // A result left out would read as a lost adventure battle, whatever kind of battle was being fought.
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
