// The one card battle that can be under way, whatever started it, and the player's moves in it.
#pragma once

#include "game/core/ModelBase.h"
#include "game/models/Record.h"
#include "platform/base/Event.h"
#include "protocol/battle.pb.h"

class ModelBattle : public ModelBase<ModelBattle> {
public:
    // The values of BattleInfo.type and BattleResult.type.
    enum class EBattleType { Adventure = 0, Dungeon = 1, Ladder = 2, Test = 999 };
    static constexpr int SELF_PLAYER_INDEX = 0;
    // Longer lists of a battle or of its events are cut. The game's server keeps each pile at 300 cards at most; a list
    // far beyond that comes from a hostile server, and the screen would lay out a view for every entry.
    static constexpr int kMostInAList = 1000;

    // Absent when no battle is pending. The battle screen keeps a copy of the record and patches it as it plays.
    Record<battle::BattleInfo> battleInfo;

    Event<google::protobuf::RepeatedPtrField<battle::BattleEvent>> onBattleEvent;
    Event<battle::BattleResult> onBattleResult;
    Event<> onBattleReconnect;

    void Init() override;
    void OnReconnect() override;

    void BattleEnd() { battleInfo = nullptr; }

    void C2SUseCard(int cardGuid);
    void C2SUseEquip(int cardGuid);
    void C2SBattleChooseCard(int guid);
    void C2SBattleSelectCards(int cardId);
    void C2SUseBattleSkill(int skillId);
    void C2SUseBattleRune(int runeId);
    void C2SBattleEndTurn();
    void C2SBattleSuicide();
    void C2SBattleTest(const battle::BattleTestPlayerInfo& self, const battle::BattleTestPlayerInfo& enemy);

private:
    void S2CEnterBattle(const battle::S2CEnterBattle& msg);
    void S2CBattleEvent(const battle::S2CBattleEvent& msg);
    void S2CBattleInfo(const battle::S2CBattleInfo& msg);
    void S2CBattleResult(const battle::S2CBattleResult& msg);
};
