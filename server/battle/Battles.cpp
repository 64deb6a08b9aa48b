/*
 * Starts, ends and forgets the one battle that a session can hold. Its state is the stored
 * BattleRecord, and a result in that record marks the battle as over. Whatever moves the battle
 * takes the same path: a Bout around the session, a step on its duel, then Conclude.
 */
#include "server/battle/Battles.h"

#include "server/battle/Bout.h"
#include "server/battle/Policy.h"
#include "server/battle/Record.h"

namespace Server {

using Combat::Bout;

void StartBattle(Session& session, const BattleSetup& setup) {
    Require(!IsInBattle(session), "a battle is being fought");
    const auto& record = session.Edit<stored::BattleRecord>() = Combat::OpenRecord(setup, session.random().Next());
    session.Send<battle::S2CEnterBattle>(record.info());

    Bout bout(session);
    bout.duel().Begin();
    bout.Conclude();
}

bool IsInBattle(const Session& session) {
    return session.Has<stored::BattleRecord>() && !session.Read<stored::BattleRecord>().has_result();
}

void DismissBattle(Session& session) { session.Erase<stored::BattleRecord>(); }

void OnBattleEnd(Features& features, BattleKind type, BattleEndHandler handler) {
    features.OnEvent<Combat::BattleEnded>(
        [type, handler = std::move(handler)](Session& session, const Combat::BattleEnded& ended) {
            // The event is the same for all battle types, so without this check a handler would
            // overwrite another feature's verdict.
            if (ended.outcome.type == type) ended.verdict = handler(session, ended.outcome);
        });
}

void AutoPlayBattle(Session& session) {
    Bout bout(session);
    while (!bout.duel().IsOver()) Combat::PlayTurn(bout.duel());
    bout.Conclude();
}

void DecideBattle(Session& session, bool playerWins) {
    Bout bout(session);
    // The side that concedes loses, so the player wins by the opponent's concession.
    bout.duel().Concede(playerWins ? Combat::kOpponentSide : Combat::kLocalSide);
    bout.Conclude();
}

}  // namespace Server
