// The rules of a battle and the shipped effects, played without a session.
#include "server/battle/Duel.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "game/rules/CardIds.h"
#include "game/rules/CardRules.h"
#include "game/tables/CardConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/SkillConfig.h"
#include "game/tables/TokenConfig.h"
#include "server/battle/BattleEffectConfig.h"
#include "server/battle/Policy.h"
#include "server/battle/Record.h"
#include "server/core/Random.h"
#include "tests/server/battle/Mirror.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedTables.h"

using namespace Server;
using namespace Server::Combat;
using Kind = Move::Kind;

namespace {

// Finds a shipped row by its exact name, so that the tests can speak of cards, tokens and runes as
// players see them. The first match wins and is dereferenced at once, so the name has to exist in
// the table.
template <class Table>
int IdOf(std::string_view name) {
    return Table::First([name](const auto& row) { return row.name == name; })->id;
}

// Keeps order and duplicates: naming a card twice puts two copies in the deck.
std::vector<int> CardsNamed(const std::vector<std::string_view>& names) {
    std::vector<int> ids;
    for (std::string_view name : names) ids.push_back(IdOf<CardConfig>(name));
    return ids;
}

// A duel whose events are replayed on a mirror, which must agree with it whenever the client could act.
class WatchedDuel {
public:
    // The mirror takes its snapshot before Begin, so the events of the opening are replayed on it
    // like later ones.
    explicit WatchedDuel(const BattleSetup& setup, uint64_t seed = 1)
        : record(OpenRecord(setup, seed)), mirror(record.info()) {
        duel.Begin();
        Replay();
    }

    // Returns whether the duel accepted this move. The opponent's whole reply is played before the
    // replay, so the comparison falls at a point where the local side is to act or the battle is
    // over.
    bool Make(const Move& move) {
        const bool made = duel.Make(move);
        if (!duel.IsOver() && duel.SideInTurn() == kOpponentSide) PlayTurn(duel);
        Replay();
        return made;
    }
    // Plays the first card of that name in hand, and returns false without making a move when
    // there is none. While the duel waits for a choice the card is sent as the answer, whatever
    // its type.
    bool Play(std::string_view name) {
        const int cardId = IdOf<CardConfig>(name);
        const auto card = std::ranges::find(self().handcards(), cardId, &Card::cardid);
        if (card == self().handcards().end()) return false;
        const bool isEquipment = CardRules::TypeOf(cardId) == CardKind::Equipment;
        return Make({duel.IsAsked() ? Kind::Choose : isEquipment ? Kind::Equip : Kind::PlayCard, card->guid()});
    }
    const battle::BattlePlayer& self() const { return record.info().players(kLocalSide); }
    const battle::BattlePlayer& enemy() const { return record.info().players(kOpponentSide); }

    // The order of these four members matters, since they are built from top to bottom: the mirror
    // copies the record before the duel changes it, and the duel needs both the record and the
    // event list to exist.
    stored::BattleRecord record;
    Mirror mirror;
    Events events;
    Duel duel{record, &events};

private:
    // Also called straight after Begin, where the opponent may hold the first turn; its turn is
    // then played before anything is compared.
    void Replay() {
        if (!duel.IsOver() && duel.SideInTurn() == kOpponentSide) PlayTurn(duel);
        // The exchange leaves the list empty, so no event is applied twice.
        for (const battle::BattleEvent& event : std::exchange(events, {})) mirror.Apply(event);
        const std::string differences = mirror.DifferencesFrom(record.info());
        // Throws instead of recording a failure, because each later comparison would only repeat
        // the first divergence.
        if (!differences.empty()) throw std::runtime_error("the mirror differs:\n" + differences);
    }
};

// A hero at half health who holds these cards, against an opponent that does nothing.
BattleSetup Sparring(const std::vector<int>& hand) {
    return {.self = {.heroId = 101, .hp = 50, .hpMax = 100, .mp = 20, .deal = 6, .deck = hand},
            .enemy = {.monsterId = 1001, .hp = 500, .hpMax = 500},
            .scripted = true};
}

// Fails a test that logged an error even if its own checks passed. The log is a member, so it
// exists before the constructor's body loads the tables and catches errors from loading too.
class DuelTest : public testing::Test {
protected:
    DuelTest() { LoadShippedTables(); }
    ~DuelTest() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

    LogCapture log;
};

TEST_F(DuelTest, CardsDoWhatTheirTextsSay) {
    struct Case {
        std::vector<std::string_view> hand;  // played in order; "" ends the turn
        std::vector<std::pair<std::string_view, int>> enemyTokens;
        int damage;
        // The default is the health Sparring starts with, so a case names it only when the cards
        // heal or hurt their player.
        int ownHealth = 50;
    };
    // Sums such as 23 + 10 keep the contribution of the separate cards visible. Twin Slash shows
    // how the tokens are read: it does 12 against Thorns, but 6 when one Dodge cancels one of its
    // two hits, and Thorns 3 answers both hits, 50 - 2 * 3 = 44.
    const Case cases[] = {
        {{"Strike"}, {}, 10},
        {{"Battle Fury", "Twin Slash"}, {}, 16},
        {{"Iron Sword", "Temper", "Strike"}, {}, 14},
        {{"Strike"}, {{"Armor", 4}}, 6},
        {{"Strike"}, {{"Exposed", 1}, {"Thick Hide", 0}}, 10},
        {{"Twin Slash"}, {{"Dodge", 1}}, 6},
        {{"Twin Slash"}, {{"Thorns", 3}}, 12, 44},
        {{"Shadowstep", "Backstab", "Strike"}, {}, 23 + 10},
        {{"Venom Dart", "", ""}, {{"Armor", 99}}, 3 + 2},
        {{"Fireball", "", ""}, {{"Fiery", 0}}, 14 + 4 + 2},
        {{"Life Drain"}, {}, 18, 59},
        {{"Inner Light", "Bandage"}, {}, 3 + 3, 62},
        {{"Soul Tap", "Soul Tap", "Soul Tap", "Soul Storm"}, {}, 27 + 30},
        {{"Guard", "Shield Bash"}, {}, 13},
        {{"Strike", "Strike", "Starfall Shot"}, {}, 20 + 24},
        {{"Sic 'Em", "Wolf"}, {}, 10},
        {{"War Drums", "Grave Song", "Crescendo", ""}, {}, 5 + 37 + 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.hand));
        auto names = c.hand;
        // The turn ends are steps of the script and not cards, so they must not reach the name
        // lookup.
        std::erase(names, "");
        BattleSetup setup = Sparring(CardsNamed(names));
        for (const auto& [name, count] : c.enemyTokens) setup.enemy.tokens.push_back({IdOf<TokenConfig>(name), count});
        WatchedDuel game(setup);
        // Stops at the first refused move, since the totals below would mean nothing after it.
        for (std::string_view name : c.hand) ASSERT_TRUE(name.empty() ? game.Make({Kind::EndTurn}) : game.Play(name));
        EXPECT_EQ(500 - game.enemy().hp(), c.damage);
        EXPECT_EQ(game.self().hp(), c.ownHealth);
    }
}

// Iron Sword is refused as an answer and not as equipment, because Play sends Choose while the
// duel is asking. The first Strike answers the question, the second is an ordinary play, and
// together they take 20 of the 500 health.
TEST_F(DuelTest, AChoiceBlocksEveryOtherMoveUntilItIsAnswered) {
    WatchedDuel game(Sparring(CardsNamed({"Echo Cast", "Strike", "Iron Sword"})));
    ASSERT_TRUE(game.Play("Echo Cast"));
    EXPECT_FALSE(game.Make({Kind::EndTurn}));
    EXPECT_FALSE(game.Play("Iron Sword"));
    EXPECT_TRUE(game.Play("Strike"));
    EXPECT_TRUE(game.Play("Strike"));
    EXPECT_EQ(game.enemy().hp(), 480);
}

// Spark Arrow and Squire are not in the deck list, so they have to reach the hand through an
// earlier play or the mercenary card. All five cards are played, and just one may be back in hand
// after the turn.
TEST_F(DuelTest, OnlyLastingCardsComeRoundAgain) {
    BattleSetup setup = Sparring(CardsNamed({"Rune Shot", "Bomb", "Mana Surge"}));
    setup.self.mercenaryCard = MercenaryCardOf(101, 1);
    WatchedDuel game(setup);
    for (auto name : {"Rune Shot", "Spark Arrow", "Bomb", "Mana Surge", "Squire"}) ASSERT_TRUE(game.Play(name)) << name;
    game.Make({Kind::EndTurn});
    // Asserted before the card is read, because index 0 needs a card to be there.
    ASSERT_EQ(game.self().handcards_size(), 1);
    EXPECT_EQ(game.self().handcards(0).cardid(), IdOf<CardConfig>("Rune Shot"));
}

TEST_F(DuelTest, TrainingAndRunesTakeEffectAtTheirLevel) {
    BattleSetup setup = Sparring(CardsNamed({"Strike"}));
    setup.self.dmgAdd = 0.5f;
    const int flare = IdOf<RuneConfig>("Lesser Flare");
    // Each pair is a rune and its level, so both runes are tested above the first level.
    setup.self.runes = {{IdOf<RuneConfig>("Lesser Bulwark"), 3}, {flare, 2}};
    WatchedDuel game(setup);
    // Checked before any move: this rune works as soon as the battle begins.
    EXPECT_EQ(CardRules::GetTokenCount(game.self(), IdOf<TokenConfig>("Armor")), 10);

    game.Play("Strike");
    EXPECT_TRUE(game.Make({Kind::UseRune, flare}));
    // Half as much again turns Strike's 10 into the first 15; the second 15 is the rune at level
    // 2.
    EXPECT_EQ(500 - game.enemy().hp(), 15 + 15);
    // The rune must be refused in each turn of its cooldown and work again right after the last,
    // so a cooldown one turn too short or too long fails.
    for (int turn = 0; turn < RuneConfig::GetItem(flare)->cold; ++turn) {
        EXPECT_FALSE(game.Make({Kind::UseRune, flare}));
        game.Make({Kind::EndTurn});
    }
    EXPECT_TRUE(game.Make({Kind::UseRune, flare}));
}

TEST_F(DuelTest, AFormChangesTheLookAndTheSkillUntilItEnds) {
    WatchedDuel game({.self = Fighter::Hero(106, 1), .enemy = Sparring({}).enemy});
    // A copy of the id, taken before the form replaces the skill in the same slot.
    const int kindle = game.self().skills(0).skillid();
    ASSERT_TRUE(game.Make({Kind::UseSkill, game.self().skills(1).skillid()}));
    EXPECT_EQ(game.self().herostate(), 1);
    EXPECT_NE(game.self().skills(0).skillid(), kindle);
    // The form outlasts the first turn end at most; after the second, both the look and the skill
    // are as before.
    game.Make({Kind::EndTurn});
    game.Make({Kind::EndTurn});
    EXPECT_EQ(game.self().herostate(), 0);
    EXPECT_EQ(game.self().skills(0).skillid(), kindle);
}

// With an empty hand the test only ends turns, so the enemy's death has to come from the battle's
// own rules. A revival is counted when its health is higher after a turn than before, and the
// limit of 30 turns keeps an endless battle from hanging the test.
TEST_F(DuelTest, UndyingCheatsDeathOnceAndExhaustionEndsAStalemate) {
    BattleSetup setup = Sparring({});
    setup.enemy = {.monsterId = 1001, .hp = 40, .hpMax = 100, .tokens = {{IdOf<TokenConfig>("Deathless")}}};
    WatchedDuel game(setup);
    int revivals = 0;
    for (int turn = 0; turn < 30 && !game.duel.IsOver(); ++turn) {
        const int before = game.enemy().hp();
        game.Make({Kind::EndTurn});
        revivals += game.enemy().hp() > before;
    }
    EXPECT_TRUE(game.duel.IsOver());
    EXPECT_EQ(revivals, 1);
}

// Full health leaves Bandage nothing to heal. Strike counts for 13 here and not for its usual 10,
// so the policy must have played the card that strengthens attacks before the attacks.
TEST_F(DuelTest, ThePolicyPreparesFirstAndTakesAWin) {
    BattleSetup setup = Sparring(CardsNamed({"Whirlwind", "Bandage", "War Cry", "Strike"}));
    setup.self.mp = 3;
    setup.self.hp = 100;
    WatchedDuel full(setup);
    // Drives the duel directly and not through Make, so the opponent gets no reply and the result
    // is read right after the hero's turn.
    PlayTurn(full.duel);
    EXPECT_EQ(500 - full.enemy().hp(), 4 * 9 + 13);

    // The enemy has exactly the 10 health that one Strike takes, so playing Strike wins at once
    // while Aegis does not.
    setup = Sparring(CardsNamed({"Aegis", "Strike"}));
    setup.self.mp = 2;
    setup.enemy.hp = 10;
    WatchedDuel close(setup);
    PlayTurn(close.duel);
    EXPECT_TRUE(close.record.result().iswin());
}

TEST_F(DuelTest, TheEffectTableAndTheOtherTablesAgree) {
    EffectBook::Current();  // logs the rows that do not parse
    const std::set<std::string> actionsThatMakeCards = {"conjure", "plant", "offer", "split"};
    std::set<std::pair<std::string, int>> described;
    for (const auto row : BattleEffectConfig::list()) {
        // Collects who has at least one effect row; the checks at the end compare this set with
        // each table.
        described.emplace(row->source, row->sourceId);
        // The meaning of these ids depends on the action: tokens for one, cards for those that
        // make cards. Other actions are not checked here.
        for (int id : row->what) {
            if (row->action == "token") {
                EXPECT_TRUE(TokenConfig::Find(id)) << "row " << row->id;
            } else if (actionsThatMakeCards.contains(row->action)) {
                EXPECT_TRUE(CardConfig::Find(id)) << "row " << row->id;
            }
        }
    }
    // The card rules alone give these their effect.
    const std::set<int> withoutRows = {CardId::SwiftBoots, CardId::FocusCrystal, CardId::TrickSleeve, CardId::Shackles};
    // Unequal means exactly one of the two: a card has rows or is on the list above, never both
    // and never neither.
    for (const auto card : CardConfig::list())
        EXPECT_NE(described.contains({"card", card->id}), withoutRows.contains(card->id)) << card->name;
    for (const auto token : TokenConfig::list()) EXPECT_TRUE(described.contains({"token", token->id})) << token->name;
    for (const auto skill : SkillConfig::list()) EXPECT_TRUE(described.contains({"skill", skill->id})) << skill->name;
    // Works both ways: runes of color 3 and up must have no row.
    for (const auto rune : RuneConfig::list())
        EXPECT_EQ(described.contains({"rune", rune->id}), rune->color < 3) << rune->name;
}

TEST_F(DuelTest, EveryShippedCardCanBePlayed) {
    // Between them these hands meet every card's condition.
    const std::vector<std::vector<std::string_view>> companions = {
        {"Hex", "Flame Arrow", "Frost Flask", "Viper", "Smite", "Life Drain", "Volley"}, {"Rune Shot"}, {"Strike"}};
    for (const auto row : CardConfig::list()) {
        // These are left out because the loop below demands that a card can be played from the
        // hand.
        if (row->type == CardKind::Curse || row->id == CardId::LuckyCharm || row->id == CardId::HolyRelic) continue;
        bool played = false;
        // Each hand gets a fresh duel, and the search stops at the first one in which the card can
        // be played.
        for (size_t hand = 0; hand < companions.size() && !played; ++hand) {
            BattleSetup setup = Sparring(CardsNamed(companions[hand]));
            setup.self.deck.insert(setup.self.deck.begin(), row->id);
            // Integer division gives 20, 20 and 21 for the three hands, so the last one also
            // offers an odd amount.
            setup.self.mp = 20 + static_cast<int>(hand) / 2;
            for (int token : {TokenId::Burn, TokenId::Stealth, TokenId::CoatedBlade, TokenId::Souls})
                setup.self.tokens.push_back({token, 3});
            setup.self.tokens.push_back({IdOf<TokenConfig>("Hymn"), 1});
            setup.enemy.tokens = {{TokenId::Burn, 1}};
            setup.enemy.hp = 170;
            setup.enemy.deck = {CardId::Hex, CardId::Hex};
            WatchedDuel game(setup);
            // Here the tested card comes second, after another card has already been played in the
            // turn.
            if (hand == 1) game.Play("Rune Shot");
            played = game.Play(row->name);
            while (game.duel.IsAsked()) ASSERT_TRUE(game.Make(game.duel.LegalMoves().at(0))) << row->name;
            // Ending the turn runs what the card left behind and has the mirror compared once
            // more.
            game.Make({Kind::EndTurn});
        }
        EXPECT_TRUE(played) << row->name;
    }
}

// Uses one draw and gives each row an index from 0 to Count() - 1, so the table must not be empty.
template <class Table>
int AnyOf(Random& random) {
    return Table::list()[random.Below(Table::Count())]->id;
}

// Puts the same 24 random cards in the deck, the equipment and the items, so effects meet in
// combinations that no chosen hand would offer.
Fighter Motley(Random& random) {
    Fighter fighter = Fighter::Hero(AnyOf<HeroConfig>(random), 10);
    fighter.deck.clear();
    for (int i = 0; i < 24; ++i) fighter.deck.push_back(AnyOf<CardConfig>(random));
    fighter.equips = fighter.items = fighter.deck;
    fighter.runes = {{AnyOf<RuneConfig>(random), 1}, {AnyOf<RuneConfig>(random), 20}};
    fighter.tokens = {{AnyOf<TokenConfig>(random), random.Below(3)}};
    fighter.hp = fighter.hpMax = 500;
    return fighter;
}

// Both sides draw from one generator, and a braced list is evaluated from left to right, so a seed
// that fails can be played again exactly. Even seeds let the enemy start.
TEST_F(DuelTest, RandomBattlesEndAndUseEveryEventWithTheMirrorExact) {
    std::set<int> types;
    for (uint64_t seed = 1; seed <= 120; ++seed) {
        SCOPED_TRACE(seed);
        Random random(seed);
        WatchedDuel game({.self = Motley(random), .enemy = Motley(random), .enemyStarts = seed % 2 == 0}, seed);
        for (int made = 0; !game.duel.IsOver(); ++made) {
            // Turns a battle that never ends into a failure.
            ASSERT_LT(made, 2000);
            std::vector<Move> moves = game.duel.LegalMoves();
            // Ends the turn only when nothing else is legal, so that the battles use as many cards
            // and events as they can. A lone EndTurn stays, as Pick needs something to pick.
            if (moves.size() > 1) std::erase(moves, Move{Kind::EndTurn});
            ASSERT_TRUE(game.Make(random.Pick(moves)));
        }
        types.insert(game.mirror.typesSeen().begin(), game.mirror.typesSeen().end());
    }
    // Covers the numbers from 1 to the last type named here; a type added behind it needs this
    // bound moved.
    for (int type = 1; type <= static_cast<int>(BattleEventType::EquipBackToOwner); ++type)
        EXPECT_TRUE(types.contains(type)) << "no event of type " << type;
}

// The screen finds a central card by its guid alone, whatever side the event's intParam would name.
TEST(Mirror, ACentralCardIsUpdatedWhateverSideTheEventSeemsToName) {
    battle::BattleInfo info;
    info.add_players();
    info.add_players()->set_index(1);
    info.add_battlecards()->set_guid(7);
    // The mirror holds its own copy, so the change made to info further down is the expected
    // result and not something it could see.
    Mirror mirror(info);
    battle::BattleEvent update;
    update.set_type(static_cast<int>(BattleEventType::UpdateBattleCard));
    // There are only players 0 and 1, so using this value as a side would fail.
    update.set_intparam(5);
    update.mutable_handcard()->set_guid(7);
    update.mutable_handcard()->set_istemp(true);
    mirror.Apply(update);
    info.mutable_battlecards(0)->set_istemp(true);
    EXPECT_EQ(mirror.DifferencesFrom(info), "");
}

// The limits are sums over all monsters, so a single battle may be lost or run long. The seed is
// made from the two ids, which makes each battle repeatable.
TEST_F(DuelTest, EveryStartingHeroUsuallyBeatsTheMonstersOfItsLevelInAFewTurns) {
    for (const auto hero : HeroConfig::list()) {
        int wins = 0;
        int turns = 0;
        for (const auto monster : MonsterConfig::list()) {
            stored::BattleRecord record =
                OpenRecord({.self = Fighter::Hero(hero->id, monster->LEVEL), .enemy = Fighter::Monster(monster->id)},
                           hero->id * monster->id);
            Duel duel(record, nullptr);
            // PlayTurn plays whichever side is in turn, so this one call moves both fighters.
            for (duel.Begin(); !duel.IsOver();) PlayTurn(duel);
            wins += record.result().iswin();
            turns += record.tally().turns();
        }
        // Integer arithmetic rounds the bound down: of 12 monsters, 96 / 10 asks for 9 wins.
        EXPECT_GE(wins, MonsterConfig::Count() * 8 / 10) << hero->name;
        EXPECT_GE(turns, MonsterConfig::Count() * 3) << hero->name;
        EXPECT_LE(turns, MonsterConfig::Count() * 6) << hero->name;
    }
}

TEST(Formula, ComputesSumsOfProductsAndRejectsWhatItCannotRead) {
    // Stacks read as 4 and any other quantity as its own index, so v3 is 3 and token.10 is 10.
    const QuantityReader read = [](Quantity quantity, int index) { return quantity == Quantity::Stacks ? 4.0 : index; };
    // -0.5 * 4 + 3 * 10 - 1 = -2 + 30 - 1 = 27, which also shows that products bind before sums
    // and a leading minus is read.
    EXPECT_EQ(Formula("-0.5*stacks+v3*token.10-1").Evaluate(read), 27);
    // Both parts must hold: 4 = 4, and 2 * 4 = 8 is more than 7. In the next line the second part,
    // 4 < 4, fails.
    EXPECT_TRUE(Condition("stacks=4&2*stacks>v7").Holds(read));
    EXPECT_FALSE(Condition("stacks=4&stacks<4").Holds(read));
    // Bad text is refused when the object is built, before any value is read; even a trailing
    // space counts.
    for (auto text : {"1+", "2**3", "stack", "v", "token.x", "3 "})
        EXPECT_THROW(Formula{text}, std::invalid_argument) << text;
    EXPECT_THROW(Condition{"stacks"}, std::invalid_argument);
}

}  // namespace
