/*
 * Works out what a card costs a side at this moment and whether the side can play it. IsUsable
 * joins three tests: IsFreeToAct for the turn, the mana and the bans that other cards and tokens
 * impose, MeetsOwnCondition for what the card itself demands, and TryChooseCard for a hand card to
 * choose. WholeCost carries the row's cost through tokens, then equipment, then the card's own
 * changes, and both Cost and IsFreeToAct build on it. The battle is only read, and no result is
 * kept between calls.
 */
#include "game/rules/CardRules.h"

#include <algorithm>
#include <stdexcept>

#include "game/rules/CardIds.h"
#include "game/rules/ChooseCardRule.h"
#include "game/tables/BattleUtil.h"
#include "game/tables/CardConfig.h"
#include "platform/base/Math.h"

namespace CardRules {

using battle::BattleHandCard;
using battle::BattlePlayer;

namespace {

// The cast drops the fraction: 2.9 becomes 2.
int WholeValue(int cardId) { return static_cast<int>(FirstValue(cardId)); }

int CountInHand(const BattlePlayer& player, int cardId) {
    return static_cast<int>(std::ranges::count(player.handcards(), cardId, &BattleHandCard::cardid));
}

bool HandHasOneProperty(const BattlePlayer& player) {
    int shared = 0;
    for (const BattleHandCard& card : player.handcards()) {
        const int property = GetHandCardProp(card);
        // The first property found becomes the measure for the cards after it: 102, 102 passes and
        // 102, 103 fails. An empty hand passes.
        if (shared == 0) shared = property;
        if (property != shared) return false;
    }
    return true;
}

bool IsLastInHand(const BattlePlayer& player, const BattleHandCard& card) {
    // The empty check must come first, since an empty hand has no last card to read. Guids tell
    // two copies of the same card apart.
    return !player.handcards().empty() && player.handcards().rbegin()->guid() == card.guid();
}

// Applied token by token in the order the side holds them, which matters: a cost of 3 under
// Clarity and then a Chill of 2 ends at 2 for an action card, but at 0 the other way round.
int64_t CostUnderToken(int64_t cost, const battle::BattleToken& token, int cardType) {
    switch (token.tokenid()) {
        case TokenId::Chill: return cost + token.intparam();
        case TokenId::Clarity: return cardType == CardKind::Action ? 0 : cost;
        case TokenId::Haste: return cost - 1;
        default: return cost;
    }
}

int64_t CostUnderEquipment(int64_t cost, int equipId, const Side& side, const BattleHandCard& card) {
    // Gives 0 when the condition fails, which leaves the cost as it was.
    const auto valueIf = [equipId](bool applies) { return applies ? WholeValue(equipId) : 0; };
    switch (equipId) {
        case CardId::SwiftBoots:
        case CardId::HeavyPlate: return cost + valueIf(side.battle.battlecards().empty());
        case CardId::ArcaneQuiver: return cost + valueIf(card.istemp());
        case CardId::FocusCrystal: return cost + valueIf(HandHasOneProperty(side.self));
        // Looks at the cost reached so far, so tokens or an earlier piece of equipment that bring
        // it to 0 set this off.
        case CardId::GiantsMaul: return cost + valueIf(cost == 0);
        case CardId::TrickSleeve: return cost - valueIf(IsLastInHand(side.self, card));
        case CardId::WorldAtlas: return cost - valueIf(!BattleUtil::IsCardExclusive(card.cardid(), side.self.heroid()));
        default: return cost;
    }
}

// The tokens' counts and the card's own change are the server's and may be any int, so the sum is kept in 64 bits,
// which no list that a message can hold carries past its ends.
int64_t WholeCost(const Side& side, const BattleHandCard& card) {
    // For a fixed cost, addcost is the whole price rather than a change, so tokens and equipment
    // are passed over.
    if (card.isfixedcost()) return card.addcost();
    const auto row = CardConfig::GetItem(card.cardid());
    if (!row) return 0;

    int64_t cost = row->cost;
    for (const auto& token : side.self.tokens()) cost = CostUnderToken(cost, token, row->type);
    for (const auto& equip : side.self.equips()) cost = CostUnderEquipment(cost, equip.cardid(), side, card);
    // The 1 taken off stands for the card itself: in a hand of 5 it costs 4 more.
    if (card.cardid() == CardId::LastStand) cost += side.self.handcards_size() - 1;
    if (card.cardid() == CardId::BoneColossus) cost -= side.self.graveyardcards_size();
    return cost + card.addcost();
}

bool IsFreeToAct(const Side& side, const BattleHandCard& card) {
    const int type = TypeOf(card.cardid());
    // Type 0 means that the card has no row in the table.
    if (type == 0 || type == CardKind::Curse || !side.self.isinturn()) return false;
    const int64_t cost = WholeCost(side, card);
    if (cost > side.self.mp()) return false;
    // A card that already sits among the side's equipment cannot be played again.
    if (std::ranges::count(side.self.equips(), card.guid(), &BattleHandCard::guid) > 0) return false;
    // Silence spares cards whose final cost is exactly 0, so this has to use the cost after all
    // changes.
    if (cost != 0 && HasToken(side.self, TokenId::Silence)) return false;
    // One Shackles in hand blocks every other card until it is gone, but not itself.
    return card.cardid() == CardId::Shackles || CountInHand(side.self, CardId::Shackles) == 0;
}

bool MeetsOwnCondition(const Side& side, int cardId, std::span<const int> rowCosts) {
    const auto& [battle, self, enemy] = side;
    const auto& row = battle.battlecards();
    const auto holds = [&](int property) { return HasHandCardProp(side.self, property); };
    switch (cardId) {
        case CardId::Flurry:
            // With a first value of 2, row costs of 1 and 2 pass, 1 and 3 fail, and an empty row
            // passes.
            return std::ranges::all_of(rowCosts, [cardId](int cost) { return cost <= WholeValue(cardId); });
        case CardId::PhoenixRise: return HasToken(self, TokenId::Burn);
        case CardId::Combust: return HasToken(enemy, TokenId::Burn);
        case CardId::Ambush:
        case CardId::OpeningShot:
        case CardId::Meditate:
        case CardId::DeepTrance:
        case CardId::WarCry:
        case CardId::DawnPrayer: return row.empty();
        case CardId::Backstab: return HasToken(self, TokenId::Stealth);
        case CardId::Assassinate: return HasToken(self, TokenId::Stealth) && HasToken(self, TokenId::CoatedBlade);
        case CardId::Adrenaline:
        case CardId::Overcharge:
        case CardId::EchoCast:
        case CardId::Encore: return !HasBattleCard(battle, cardId);
        case CardId::Desperation: return static_cast<float>(self.hp()) <= FirstValue(cardId);
        case CardId::MagnumOpus: return holds(Element::Frost) && holds(Element::Fire) && holds(Element::Venom);
        // Only the latest card of the row matters; a copy further back does not block it.
        case CardId::Boomerang: return row.empty() || row.rbegin()->cardid() != cardId;
        case CardId::SoulStorm: return GetTokenCount(self, TokenId::Souls) >= WholeValue(cardId);
        case CardId::Twilight: return holds(Element::Shadow) && holds(Element::Holy);
        case CardId::Doomsday: return CountInHand(enemy, CardId::Hex) >= WholeValue(cardId);
        case CardId::EvenKeel: return self.mp() % 2 == 0;
        case CardId::OddStagger: return self.mp() % 2 != 0;
        case CardId::MirrorMatch: return self.handcards_size() == enemy.handcards_size();
        case CardId::Execute:
            // The limit is cut to a whole number: a first value of 0.5 and a maximum of 25 give
            // 12, so 12 health passes and 13 does not.
            return enemy.hp() <= static_cast<int64_t>(FirstValue(cardId) * static_cast<float>(enemy.hpmax()));
        case CardId::LuckyCharm:
        // These two are never usable from the hand, whatever the cost.
        case CardId::HolyRelic: return false;
        case CardId::Crescendo:
            return std::ranges::any_of(self.tokens(), BattleUtil::IsMelodyToken, &battle::BattleToken::tokenid);
        case CardId::HexFeast: return HasHandCardType(self, CardKind::Curse);
        default: return true;
    }
}

// A card that asks for a choice can be played only while the hand holds another one to choose.
bool TryChooseCard(const Side& side, int cardId, int guid) {
    const auto choice = ChooseCardRule::ForCard(cardId);
    return !choice || choice->HasCandidate(side, guid);
}

}  // namespace

Side Side::Of(const battle::BattleInfo& battle, int index) {
    // Checked before any access, because 1 - index names the other side only for 0 and 1.
    if (battle.players_size() != 2 || index < 0 || index > 1) throw std::out_of_range("no such side of the battle");
    return {battle, battle.players(index), battle.players(1 - index)};
}

int Cost(const Side& side, const BattleHandCard& card) { return Saturated(WholeCost(side, card)); }

CostState CompareCost(int cardId, int cost) {
    const auto row = CardConfig::GetItem(cardId);
    // A card without a row has nothing to compare with and counts as unchanged.
    if (!row || cost == row->cost) return CostState::Equal;
    return cost < row->cost ? CostState::Lower : CostState::Higher;
}

bool IsUsable(const Side& side, const BattleHandCard& card) {
    std::vector<int> rowCosts;
    // Flurry alone reads the row's costs, so other cards skip the work and pass an empty list.
    if (card.cardid() == CardId::Flurry) {
        // The row holds cards of both sides, and each must be priced with its owner's tokens and
        // equipment, hence a side seen from the enemy.
        const Side opposite{side.battle, side.enemy, side.self};
        for (const BattleHandCard& played : side.battle.battlecards())
            rowCosts.push_back(Cost(played.ownerindex() == side.self.index() ? side : opposite, played));
    }
    return IsUsable(side, card, rowCosts);
}

// For callers that have the row's costs at hand. For Flurry, rowCosts must cover the whole row,
// since a missing cost cannot fail the test.
bool IsUsable(const Side& side, const BattleHandCard& card, std::span<const int> rowCosts) {
    return IsFreeToAct(side, card) && MeetsOwnCondition(side, card.cardid(), rowCosts) &&
           TryChooseCard(side, card.cardid(), card.guid());
}

bool HasToken(const BattlePlayer& player, int tokenId) {
    return std::ranges::count(player.tokens(), tokenId, &battle::BattleToken::tokenid) > 0;
}

int GetTokenCount(const BattlePlayer& player, int tokenId) {
    const auto token = std::ranges::find(player.tokens(), tokenId, &battle::BattleToken::tokenid);
    // Without the token the count is 0; if an id occurs twice, the first entry decides.
    return token == player.tokens().end() ? 0 : token->intparam();
}

bool HasBattleCard(const battle::BattleInfo& battle, int cardId) {
    return std::ranges::count(battle.battlecards(), cardId, &BattleHandCard::cardid) > 0;
}

bool HasHandCardType(const BattlePlayer& player, int type) {
    return std::ranges::any_of(player.handcards(), [type](const auto& card) { return TypeOf(card.cardid()) == type; });
}

bool HasHandCardProp(const BattlePlayer& player, int prop) {
    return std::ranges::count(player.handcards(), prop, GetHandCardProp) > 0;
}

int GetHandCardProp(const BattleHandCard& card) {
    // A property set on the card itself outranks the nature in its table row.
    if (card.property() != 0) return card.property();
    const auto row = CardConfig::GetItem(card.cardid());
    return row ? row->nature : 0;
}

int TypeOf(int cardId) {
    const auto row = CardConfig::GetItem(cardId);
    // 0 doubles as the sign for an unknown card, and IsFreeToAct relies on it.
    return row ? row->type : 0;
}

float FirstValue(int cardId) {
    const auto row = CardConfig::GetItem(cardId);
    // The empty check guards front, which must not be called on an empty list; such a card reads
    // as 0.
    return row && !row->var.empty() ? row->var.front() : 0;
}

}  // namespace CardRules
