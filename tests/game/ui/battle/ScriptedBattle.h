// The fixture of tests that play the server's part by hand: they set a battle up and send its events.
#pragma once

#include "game/rules/BattleEventType.h"
#include "game/rules/CardIds.h"
#include "game/tables/Text.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "tests/support/Duelist.h"
#include "tests/support/GameTest.h"

class ScriptedBattle : public GameTest {
protected:
    using Type = BattleEventType;
    using Guids = std::vector<int>;
    // Cards that can be played whenever the mana is there, and one that never can.
    static constexpr int kAction = CardId::BoneColossus, kEquipment = CardId::HeavyPlate, kCurse = CardId::Hex;

    void SetUp() override { SignIn(); }

    // `own` and `other` are further fields of the two players, `battle` of the whole. It is the player's turn.
    void Enter(const std::string& own = {}, const std::string& other = {}, const std::string& battle = {}) {
        PauseServer();
        Push<battle::S2CEnterBattle>("info { " + Info(own, other, battle) + " }");
        Step();
        seen = {};
    }
    static std::string Info(const std::string& own, const std::string& other = {}, const std::string& battle = {}) {
        return "players { heroId: 101 hp: 80 hpMax: 100 mp: 9 mpMax: 9 isInTurn: true " + own +
               " } players { index: 1 monsterId: 1003 hp: 50 hpMax: 50 " + other + " } " + battle;
    }
    // "handCards { guid: 1 cardId: ... }"; the opponent owns the guids from 100 on.
    static std::string Card(const std::string& field, int guid, int cardId = kAction, const std::string& more = {}) {
        return Format("{0} {{ guid: {1} cardId: {2} ownerIndex: {3} {4} }} ", field, guid, cardId, guid / 100, more);
    }
    static std::string Evt(Type type, int param, const std::vector<int>& values = {}, const std::string& more = {}) {
        std::string fields = Format("type: {0} intParam: {1} {2}", type, param, more);
        for (const int value : values) fields += Format(" intArrayParam: {0}", value);
        return "evts { " + fields + " } ";
    }

    void Send(const std::string& events) { Push<battle::S2CBattleEvent>(events); }
    void Play(const std::string& events) {
        Send(events);
        WaitUntil([] { return Duelist::screen().isIdle(); }, "the events to have played");
    }

    static ViewBattlePlayerInfo& self() { return Duelist::self(); }
    static ViewBattlePlayerInfo& enemy() { return Duelist::enemy(); }
    static Node& hand() { return self().listHandCards->node(); }
    static Node& centralRow() { return Duelist::screen().battleCardList->node(); }
    static ViewHandCard& CardIn(const Node& row, int guid) { return *Handle(ViewHandCard::FindIn(row, guid)); }
    static Guids GuidsIn(const Node& row) {
        Guids guids;
        for (const ViewHandCard* view : ViewHandCard::AllIn(row)) guids.push_back(view->guid());
        return guids;
    }
    static Guids GuidsOf(const ViewBattlePlayerInfo::Cards& cards) {
        Guids guids;
        for (const auto& card : cards) guids.push_back(card.guid());
        return guids;
    }
    static bool Glows(const ViewHandCard& card) { return card.node().FindDeep("imgUsable")->activeInHierarchy(); }

    Duelist duelist{*this};
};
