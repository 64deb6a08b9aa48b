// The player's moves, and the snapshots that put a client right again.
#include "protocol/login.pb.h"
#include "server/battle/Battles.h"
#include "server/battle/Bout.h"

namespace Server {
namespace {

using Combat::Bout;
using Kind = Combat::Move::Kind;
using stored::BattleRecord;

void MakeMove(Session& session, Kind kind, int id = 0) {
    Bout bout(session);
    Require(bout.duel().Make({kind, id}), "the move is not allowed");
    bout.Conclude();
}

void Surrender(Session& session, const battle::C2SBattleSuicide&) {
    Bout bout(session);
    session.Edit<BattleRecord>().set_surrendered(true);
    bout.duel().Concede(Combat::kLocalSide);
    bout.Conclude();
}

bool IsShown(const Session& session) { return IsInBattle(session) || session.Read<BattleRecord>().keptshown(); }

// Without a battle to show it tells the client to forget the one that it holds.
void PushSnapshot(Session& session) {
    if (IsInBattle(session)) Bout(session).duel().PrepareSnapshot();
    battle::S2CBattleInfo snapshot;
    if (IsShown(session)) *snapshot.mutable_info() = session.Read<BattleRecord>().info();
    session.Send(snapshot);
}

// After a refused move that has locked the client's controls. A client that still plays a battle which is over has
// lost the result with its connection.
void PutClientRight(Session& session) {
    if (session.Read<BattleRecord>().has_result()) {
        battle::S2CBattleResult late;
        *late.mutable_result() = session.Read<BattleRecord>().result();
        return session.Send(late);
    }
    PushSnapshot(session);
    session.Send(login::S2CReconnect());
}

// The client that ends its turn waits behind its hold-on overlay for a burst of events, and an empty one ends the wait.
void PutClientRightAfterItsTurn(Session& session) {
    PutClientRight(session);
    session.Send(battle::S2CBattleEvent());
}

template <class Request>
void OnMove(Features& features, Kind kind, int32_t (Request::*id)() const, Features::Hook whenRefused = {}) {
    features.OnRequest<Request>(
        [kind, id](Session& session, const Request& request) { MakeMove(session, kind, (request.*id)()); },
        std::move(whenRefused));
}

void EndTurn(Session& session, const battle::C2SBattleEndTurn&) { MakeMove(session, Kind::EndTurn); }

}  // namespace

void RegisterBattles(Features& features) {
    OnMove(features, Kind::PlayCard, &battle::C2SUseCard::guid, PutClientRight);
    OnMove(features, Kind::Equip, &battle::C2SUseEquip::guid, PutClientRight);
    features.OnRequest(EndTurn, PutClientRightAfterItsTurn);
    features.OnRequest(Surrender, PutClientRight);
    // These lock nothing, and the client sends them for every click.
    OnMove(features, Kind::Choose, &battle::C2SBattleChooseCard::guid);
    OnMove(features, Kind::Pick, &battle::C2SBattleSelectCards::cardid);
    OnMove(features, Kind::UseSkill, &battle::C2SUseBattleSkill::skillid);
    OnMove(features, Kind::UseRune, &battle::C2SUseBattleRune::runeid);

    features.OnLogin(PushOrder::Battle, [](Session& session) {
        if (IsShown(session)) PushSnapshot(session);
    });
    features.OnReconnect(PushOrder::Battle, [](Session& session) {
        if (session.Has<BattleRecord>()) PushSnapshot(session);
    });
}

}  // namespace Server
