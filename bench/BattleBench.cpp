// What the frames of a crowded battle cost: full hands, equipment columns and token rows, with events playing.
#include <benchmark/benchmark.h>

#include <numeric>

#include "bench/Display.h"
#include "game/core/GameStateManager.h"
#include "game/core/shell/GameClient.h"
#include "game/models/ModelBattle.h"
#include "game/rules/BattleEventType.h"
#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/TokenConfig.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "platform/storage/Application.h"
#include "tests/support/TempFolder.h"

namespace {

using Type = BattleEventType;
using Cards = google::protobuf::RepeatedPtrField<battle::BattleHandCard>;
using Events = google::protobuf::RepeatedPtrField<battle::BattleEvent>;

// Measures a fixed battle by replaying one round of events over a fixed number of frames.
// CrowdedBattle builds the state, and OneRound takes cards out of it for events that can be played
// again and again. BattleFrames puts the state into the model, enters the battle, and raises the
// round once per iteration while it times the frames. The best times per frame position become the
// counters, once without drawing and once with it.
constexpr float kFrame = 1.f / 60;
// 420 frames of 1/60 second are 7 seconds of game time, in which the whole round must finish;
// BattleFrames checks that it did.
constexpr int kFramesOfARound = 420;

// Appends `count` cards of one type, walking through that type's rows by guid. With 5 rows, guids
// 1 to 8 take rows 1, 2, 3, 4, 0, 1, 2, 3. The type must have at least one row, or the remainder
// divides by zero.
void Deal(Cards& cards, int type, int count, int owner) {
    // Static, so guids stay unique across calls. One battle uses 2 × 15 + 5 = 35 of them, so the
    // battle of the second benchmark starts at 36 when both run in one process, and may hold other
    // cards.
    static int lastGuid = 0;
    const auto rows = CardConfig::Where([type](const auto& row) { return row.type == type; });
    for (int dealt = 0; dealt < count; ++dealt) {
        battle::BattleHandCard& card = *cards.Add();
        card.set_guid(++lastGuid);
        card.set_cardid(rows[lastGuid % rows.size()]->id);
        card.set_ownerindex(owner);
    }
}

battle::BattleInfo CrowdedBattle() {
    battle::BattleInfo info;
    for (const int side : {0, 1}) {
        battle::BattlePlayer& player = *info.add_players();
        player.set_index(side);
        side == 0 ? player.set_heroid(GameConst::kFirstHeroId) : player.set_monsterid(MonsterConfig::list()[0]->id);
        player.set_hpmax(200);
        player.set_hp(200);
        player.set_mpmax(9);
        player.set_mp(9);
        player.add_skills()->set_skillid(SkillId::Transmute);
        Deal(*player.mutable_handcards(), CardKind::Action, 8, side);
        Deal(*player.mutable_equips(), CardKind::Equipment, 4, side);
        Deal(*player.mutable_items(), CardKind::Item, 3, side);
        // Takes the first six rows of the token table, which must have that many.
        for (size_t token = 0; token < 6; ++token) player.add_tokens()->set_tokenid(TokenConfig::list()[token]->id);
    }
    Deal(*info.mutable_battlecards(), CardKind::Action, 5, 0);
    return info;
}

// Each side plays a card that hurts and burns the other, and draws it again: the battle ends as it began.
Events OneRound(const battle::BattleInfo& info) {
    Events events;
    // Appends an event and returns it, so that a caller can add more, as the DrawCard line does
    // with its card.
    const auto add = [&](Type type, int param, std::vector<int> values = {}) -> battle::BattleEvent& {
        battle::BattleEvent& event = *events.Add();
        event.set_type(static_cast<int>(type));
        event.set_intparam(param);
        event.mutable_intarrayparam()->Assign(values.begin(), values.end());
        return event;
    };
    // Side 1 goes first, so the round closes on side 0's turn.
    for (const int side : {1, 0}) {
        const battle::BattleHandCard& card = *info.players(side).handcards().rbegin();
        const int foe = 1 - side;
        add(Type::SwitchTurn, side);
        // The refills make the round repeatable: the turn below spends the side's 9 points down to
        // 1 and takes the foe from 200 to 200 - 120 = 80, and the next replay starts from there.
        add(Type::UpdateMp, 0, {side, 9});
        add(Type::UpdateHp, 0, {foe, 200});
        add(Type::UseCard, 0, {side, card.guid()});
        add(Type::UpdateMp, 0, {side, 1});
        add(Type::Hurt, 0, {foe, 120, 101});
        add(Type::UpdateHp, 0, {foe, 80});
        add(Type::AddToken, 0, {foe, TokenId::Chill, 2});
        // Takes away the token just added, so the row does not grow from one replay to the next.
        add(Type::RemoveToken, 0, {foe, TokenId::Chill});
        add(Type::RemoveBattleCard, side, {card.guid()});
        *add(Type::DrawCard, side).mutable_handcard() = card;
    }
    return events;
}

// An iteration is a round. Each of its frames counts with its best time, which leaves out what else the machine did.
void BattleFrames(benchmark::State& state) {
    const bool draws = state.range(0) != 0;
    const TempFolder data;
    Application::Configure({.dataFolder = data.path()});
    Display display;
    const GameClient client({.enableGuide = false, .enableLog = false});
    // Must come before OneRound, which reads the cards back from the model, so the events carry
    // the guids that are in play.
    ModelBattle::inst().battleInfo = CrowdedBattle();
    const Events round = OneRound(*ModelBattle::inst().battleInfo);
    GameStateManager::inst().EnterState(GameState::Battle);

    // Starts at infinity, so that the first measured time replaces it.
    std::vector<double> best(kFramesOfARound, INFINITY);
    int drawCalls = 0;
    for (auto _ : state) {
        // Raised outside the stopwatch, so the handlers that run during the call itself are not in
        // a frame's time.
        ModelBattle::inst().onBattleEvent.Raise(round);
        // The same position in the round is compared across iterations: if frame 10 takes 900, 700
        // and 1200 microseconds, its entry ends at 700.
        for (double& microseconds : best) {
            const double took = Timed<std::micro>([&] {
                if (Display::Prepare(kFrame) && draws) display.Draw();
            });
            microseconds = std::min(microseconds, took);
            drawCalls = std::max(drawCalls, display.drawCalls());
        }
        // Events left over would run into the next replay, and a frame position would no longer
        // stand for the same work.
        if (!PanelManager::inst().GetPanel<PanelBattle>()->isIdle())
            state.SkipWithError("the round outlasts its frames");
    }
    // The largest of the best times: the frame that stays expensive even in its quickest run.
    state.counters["busiest_us"] = *std::ranges::max_element(best);
    state.counters["mean_us"] = std::accumulate(best.begin(), best.end(), 0.0) / kFramesOfARound;
    if (draws) state.counters["most_draw_calls"] = drawCalls;
}
// The counts are fixed: 40 rounds make 16,800 frames without drawing, and the 8 rounds with
// drawing make 3,360.
BENCHMARK(BattleFrames)->ArgName("drawn")->Arg(0)->Iterations(40)->Unit(benchmark::kMillisecond);
BENCHMARK(BattleFrames)->ArgName("drawn")->Arg(1)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace
