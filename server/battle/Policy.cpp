#include "server/battle/Policy.h"

#include <algorithm>

#include "game/rules/CardIds.h"
#include "game/rules/CardRules.h"
#include "game/tables/CardConfig.h"

namespace Server::Combat {

using Kind = Move::Kind;

namespace {

// All in points of damage.
constexpr double kVictoryWorth = 1e9;
constexpr double kOwnHealthWorth = 0.8;
constexpr double kManaWorth = 7;
constexpr double kCardWorth = 3;
constexpr double kCurseWorth = -7;
constexpr double kShacklesWorth = -30;
constexpr double kEquipmentWorth = 16;
constexpr double kItemWorth = 14;
constexpr double kSlightestGain = 0.5;

// Keeps free moves from dividing by zero, and still puts them first.
constexpr double kCostOfAnyMove = 0.25;
constexpr int kMaxMovesInATurn = 40;
// A trial rolls other dice than the battle will, so the computer cannot foresee its luck.
constexpr uint64_t kTrialSalt = 0x5851f42d4c957f2d;

struct Trial {
    Move move;
    int cost = 0;
    double gain = 0;
    bool strikes = false;
    std::vector<Move> movesAfterwards;
};

double WorthInHand(const Card& card) {
    const auto row = CardConfig::GetItem(card.cardid());
    if (row->type == CardKind::Curse) return kCurseWorth;
    if (row->id == CardId::Shackles) return kShacklesWorth;
    const int discount = card.isfixedcost() ? row->cost - card.addcost() : -card.addcost();
    return kCardWorth + kManaWorth * std::min(discount, row->cost) +
           (kCardWorth + kManaWorth * row->cost) * card.multiple();
}

double WorthOfSide(Duel& duel, int side) {
    const battle::BattlePlayer& player = duel.board().player(side);
    double worth = kItemWorth * player.items_size();
    for (const Card& card : player.handcards()) worth += WorthInHand(card);
    for (const Card& equip : player.equips()) worth += kEquipmentWorth * (1 + equip.multiple());
    for (const auto& token : player.tokens()) worth += duel.WorthOfToken(side, token.tokenid());
    return worth;
}

double Advantage(stored::BattleRecord& record, int side) {
    if (record.has_result()) return record.result().iswin() == (side == kLocalSide) ? kVictoryWorth : -kVictoryWorth;
    Duel duel(record, nullptr);
    const battle::BattlePlayer& self = duel.board().player(side);
    return kOwnHealthWorth * self.hp() + kManaWorth * (self.mp() + self.mpmax()) + WorthOfSide(duel, side) -
           duel.board().player(FoeOf(side)).hp() - WorthOfSide(duel, FoeOf(side));
}

// The battle after the move and after the answers that the move asks for.
stored::BattleRecord After(const stored::BattleRecord& record, const Move& move) {
    stored::BattleRecord copy = record;
    copy.set_dice(record.dice() + kTrialSalt);
    Duel duel(copy, nullptr);
    duel.Make(move);
    while (!duel.IsOver() && duel.IsAsked()) duel.Make(SuggestMove(duel));
    return copy;
}

Move BestAnswer(const Duel& duel) {
    const std::vector<Move> answers = duel.LegalMoves();
    std::vector<double> advantages;
    for (const Move& answer : answers) {
        stored::BattleRecord after = After(duel.board().record(), answer);
        advantages.push_back(Advantage(after, duel.SideInTurn()));
    }
    return answers.at(std::ranges::max_element(advantages) - advantages.begin());
}

// Mana left over is lost and a played card comes round again, so neither counts against a move.
Trial Try(const Duel& duel, const Move& move, double advantageNow) {
    const int side = duel.SideInTurn();
    stored::BattleRecord after = After(duel.board().record(), move);
    Trial trial{move, duel.CostOf(move), Advantage(after, side) - advantageNow,
                after.info().players(FoeOf(side)).hp() < duel.board().player(FoeOf(side)).hp(),
                Duel(after, nullptr).LegalMoves()};
    trial.gain += kManaWorth * trial.cost;
    const auto played =
        move.kind == Kind::PlayCard || move.kind == Kind::Equip ? duel.board().Find(move.id) : std::nullopt;
    if (played && played->zone == Zone::Hand) trial.gain += std::max(WorthInHand(played->card), 0.0);
    return trial;
}

// The moves that give most for their mana, as many as the mana pays for.
std::vector<Trial> PlanTurn(const Duel& duel) {
    const int side = duel.SideInTurn();
    stored::BattleRecord now = duel.board().record();
    const double advantageNow = Advantage(now, side);
    // A hand that is full draws nothing, so then a card that does no harm is worth playing.
    const double leastGain = duel.board().IsHandFull(side) ? -kSlightestGain : kSlightestGain;

    std::vector<Trial> trials;
    for (const Move& move : duel.LegalMoves())
        if (move.kind != Kind::EndTurn) trials.push_back(Try(duel, move, advantageNow));
    std::ranges::stable_sort(trials, std::greater(),
                             [](const Trial& trial) { return trial.gain / (trial.cost + kCostOfAnyMove); });

    std::vector<Trial> plan;
    int mana = duel.board().player(side).mp();
    for (Trial& trial : trials) {
        if (trial.gain < leastGain || trial.cost > mana) continue;
        mana -= trial.cost;
        plan.push_back(std::move(trial));
    }
    return plan;
}

}  // namespace

Move SuggestMove(const Duel& duel) {
    if (duel.IsAsked()) return BestAnswer(duel);
    const std::vector<Trial> plan = PlanTurn(duel);
    if (plan.empty()) return {Kind::EndTurn};

    // First a winning move, then one that leaves the rest of the plan possible, and preparations before blows.
    const auto urgency = [&plan](const Trial& trial) {
        const auto staysPossible = [&trial](const Trial& other) {
            return other.move != trial.move && std::ranges::count(trial.movesAfterwards, other.move) > 0;
        };
        return std::tuple(trial.gain > kVictoryWorth / 2, std::ranges::count_if(plan, staysPossible), !trial.strikes);
    };
    return std::ranges::max_element(plan, {}, urgency)->move;
}

void PlayTurn(Duel& duel) {
    const int side = duel.SideInTurn();
    for (int made = 0; !duel.IsOver() && duel.SideInTurn() == side; ++made)
        duel.Make(made < kMaxMovesInATurn || duel.IsAsked() ? SuggestMove(duel) : Move{Kind::EndTurn});
}

}  // namespace Server::Combat
