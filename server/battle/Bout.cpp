/*
 * Plays out one stretch of a battle on the session's stored record and reports it. Moves made
 * through the duel append to _events; Conclude then lets the opponent act, settles a battle that
 * is over and sends everything gathered. The constructor refuses when no battle is running, since
 * the duel needs a record to work on.
 */
#include "server/battle/Bout.h"

#include "game/tables/MonsterConfig.h"
#include "server/battle/Battles.h"
#include "server/battle/Policy.h"
#include "server/battle/Record.h"

namespace Server::Combat {
namespace {

// With the largest single event, a whole deck, on top of this a batch still fits a frame.
constexpr size_t kBatchBytes = 32'000;

stored::BattleRecord& RunningRecord(Session& session) {
    Require(IsInBattle(session), "no battle is being fought");
    return session.Edit<stored::BattleRecord>();
}

void AnnounceKill(Session& session, const BattleOutcome& outcome) {
    if (!outcome.won || outcome.type == BattleKind::Test) return;
    if (const auto monster = MonsterConfig::Find(outcome.monsterId))
        session.Raise(MonsterKilled{monster->id, outcome.heroId, monster->isBoss == 1});
}

}  // namespace

Bout::Bout(Session& session) : _session(session), _duel(RunningRecord(session), &_events) {}

void Bout::Conclude() {
    if (!_duel.IsOver() && _duel.SideInTurn() == kOpponentSide) PlayTurn(_duel);
    if (_duel.IsOver()) Settle();
    SendEvents();
}

void Bout::Settle() {
    // A copy, as the handler may dismiss the battle.
    stored::BattleRecord record = _duel.board().record();
    const BattleOutcome outcome = OutcomeOf(record);
    AnnounceKill(_session, outcome);
    BattleVerdict verdict;
    // Handlers write their verdict through the reference while Raise runs, so score, coin and
    // keepShown are read only afterwards.
    _session.Raise(BattleEnded{outcome, verdict});

    record.mutable_result()->set_score(verdict.score);
    record.mutable_result()->set_coin(verdict.coin);
    record.set_keptshown(verdict.keepShown);
    for (battle::BattlePlayer& player : *record.mutable_info()->mutable_players()) player.set_isinturn(false);
    *_events.emplace_back().mutable_result() = record.result();
    // Comes last because the move empties the copy, which the result event above still needs.
    _session.Edit<stored::BattleRecord>() = std::move(record);
}

void Bout::SendEvents() {
    battle::S2CBattleEvent batch;
    size_t bytes = 0;
    for (battle::BattleEvent& event : _events) {
        // The size is checked before adding, so a batch may pass the limit by one event: at 31,000
        // bytes a 5,000-byte event still joins, and the next one opens a new batch.
        if (bytes > kBatchBytes) {
            _session.Send(batch);
            batch.Clear();
            bytes = 0;
        }
        bytes += event.ByteSizeLong();
        *batch.add_evts() = std::move(event);
    }
    _session.Send(batch);
    _events.clear();
}

}  // namespace Server::Combat
