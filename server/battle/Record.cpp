/*
 * Builds the stored record of a new battle from its setup, and sums up a record as an outcome. The
 * board works directly on the record, so each player must be added and described before cards and
 * tokens are dealt to that side. The first turn begins only when both sides are complete.
 */
#include "server/battle/Record.h"

#include <algorithm>

#include "game/rules/CardIds.h"
#include "game/rules/CardRules.h"
#include "game/tables/CardConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/SkillConfig.h"
#include "game/tables/TokenConfig.h"
#include "server/battle/Board.h"

namespace Server::Combat {
namespace {

// Held before the first turn's draw, so that whoever moves second has a hand to steal from or to curse.
constexpr int kOpeningHand = 2;

bool IsCardOfType(int cardId, int type) {
    const auto row = CardConfig::Find(cardId);
    return row && row->type == type;
}

void Describe(battle::BattlePlayer& player, const Fighter& fighter) {
    player.set_heroid(fighter.heroId);
    player.set_monsterid(fighter.monsterId);
    player.set_level(fighter.level);
    // The maximum is at least 1 and is set first, because it bounds the health below. Nobody
    // enters dead or above the maximum: health 50 of 40 starts at 40, and 0 starts at 1.
    player.set_hpmax(std::clamp(fighter.hpMax, 1, kMaxHealth));
    player.set_hp(std::clamp(fighter.hp, 1, player.hpmax()));
    player.set_mpmax(std::clamp(fighter.mp, 0, kMaxMana));
    player.set_mp(player.mpmax());
    player.set_deal(fighter.deal);
    player.set_dmgadd(fighter.dmgAdd);
    player.set_hpadd(fighter.hpAdd);
    for (int skillId : fighter.skills)
        if (SkillConfig::Find(skillId)) player.add_skills()->set_skillid(skillId);
    for (const FighterRune& worn : fighter.runes) {
        // Events name a rune by its id, so a fighter can have only one of each.
        const bool isRepeat = std::ranges::count(player.runes(), worn.id, &battle::BattleRune::runeid) > 0;
        if (isRepeat || !RuneConfig::Find(worn.id)) continue;
        battle::BattleRune& rune = *player.add_runes();
        rune.set_runeid(worn.id);
        // Level 0 would point before the first entry of the rune's values and read as 0.
        rune.set_level(std::max(worn.level, 1));
    }
}

// Ids that the tables do not know are skipped. Equipment and items must also be of the right card
// type, since they go straight to their places without being played.
void Deal(Board& board, int side, const Fighter& fighter) {
    for (int cardId : fighter.deck)
        if (CardConfig::Find(cardId)) board.ShuffleIntoDeck(side, board.NewCard(side, cardId, false));
    for (int cardId : fighter.equips)
        if (IsCardOfType(cardId, CardKind::Equipment)) board.AddToEquips(side, board.NewCard(side, cardId, false));
    for (int cardId : fighter.items)
        if (IsCardOfType(cardId, CardKind::Item)) board.AddToItems(side, board.NewCard(side, cardId, false));
    for (const FighterToken& token : fighter.tokens) {
        // SetToken takes the total, so what is already held is added: entries of 2 and 3 for one
        // token give 5.
        const int held = CardRules::GetTokenCount(board.player(side), token.id);
        if (TokenConfig::Find(token.id)) board.SetToken(side, token.id, held + std::min(token.count, kMaxStacks));
    }

    // Comes after the whole deck has been shuffled in, so that any of its cards can turn up. The
    // mercenary's card is added on top of these draws.
    for (int drawn = 0; drawn < kOpeningHand; ++drawn) board.Draw(side);
    if (CardConfig::Find(fighter.mercenaryCard))
        board.AddToHand(side, board.NewCard(side, fighter.mercenaryCard, false));
}

}  // namespace

stored::BattleRecord OpenRecord(const BattleSetup& setup, uint64_t seed) {
    stored::BattleRecord record;
    record.set_dice(seed);
    record.set_scripted(setup.scripted);
    record.set_cannotlose(setup.cannotLose);
    record.set_tag(setup.tag);
    record.mutable_info()->set_type(static_cast<int>(setup.type));

    Board board(record, nullptr);
    // Players are later fetched with the side as their index, so they must be added in this order.
    for (int side : {kLocalSide, kOpponentSide}) {
        const Fighter& fighter = side == kLocalSide ? setup.self : setup.enemy;
        battle::BattlePlayer& player = *record.mutable_info()->add_players();
        player.set_index(side);
        Describe(player, fighter);
        Deal(board, side, fighter);
    }
    // Must follow both deals, so that the side that waits also has its cards when the first turn
    // starts.
    board.SwitchTurn(setup.enemyStarts ? kOpponentSide : kLocalSide);
    // Remembered because effects can raise the maximum during the battle, and OutcomeOf needs the
    // one from the start.
    record.set_firsthpmax(board.player(kLocalSide).hpmax());
    return record;
}

// Health gained above the starting maximum does not leave the battle: 47 health with a starting
// maximum of 40 is reported as 40. A record without a result reads as not won.
BattleOutcome OutcomeOf(const stored::BattleRecord& record) {
    const battle::BattlePlayer& self = record.info().players(kLocalSide);
    const battle::BattlePlayer& enemy = record.info().players(kOpponentSide);
    const stored::BattleTally& tally = record.tally();
    return {.type = static_cast<BattleKind>(record.info().type()),
            .tag = record.tag(),
            .won = record.result().iswin(),
            .surrendered = record.surrendered(),
            .heroId = self.heroid(),
            .monsterId = enemy.monsterid(),
            .hp = std::min(self.hp(), record.firsthpmax()),
            .turns = tally.turns(),
            .damageDealt = tally.damagedealt(),
            .damageTaken = tally.damagetaken(),
            .skillsUsed = tally.skillsused(),
            .cardsPlayed = {tally.cardsplayed().begin(), tally.cardsplayed().end()},
            .itemsUsed = {tally.itemsused().begin(), tally.itemsused().end()}};
}

}  // namespace Server::Combat
