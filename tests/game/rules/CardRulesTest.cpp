/*
 * Checks what a card in hand costs, whether it can be played and which cards a choice may pick, on
 * small battles written as protobuf text. A Situation holds the text of both players and the cards
 * in the row; Build turns it into a BattleInfo, and the rules are asked from player 0's side.
 * Costs and usability are tested through tables of cases, the latter as pairs of a usable and an
 * unusable situation. The base costs come from the shipped tables, which the fixture loads before
 * any rule is asked.
 */
#include "game/rules/CardRules.h"

#include <gmock/gmock.h>
#include <google/protobuf/text_format.h>
#include <gtest/gtest.h>

#include "game/rules/CardIds.h"
#include "game/rules/ChooseCardRule.h"
#include "platform/base/Format.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedTables.h"

using namespace CardId;
using CardRules::Side;

namespace {

constexpr int kStrike = 100001;    // a steel action for 1
constexpr int kQuickJab = 100004;  // for 0
constexpr int kFireball = 100007;  // for 2
constexpr int kFrostBolt = 100008;
constexpr int kVenomDart = 100010;
constexpr int kIronSword = 100019;
constexpr int kFlameArrow = 101022;
constexpr int kSmite = 101041;  // holy, and the Priest's own
constexpr int kFireFlask = 101071;
constexpr int kWolf = 101102;
constexpr int kMost = INT32_MAX, kLeast = INT32_MIN;

// Text in `more` belongs to the card, while text appended to the result belongs to the player:
// compare Held(x, "addCost: -1") with Held(x) + "mp: 2".
std::string Held(int cardId, std::string_view more = {}) {
    return Format("handCards {{ cardId: {0} {1} }} ", cardId, more);
}
// The guid -1 matches no card in hand. A held IronSword stays usable beside a worn one like this,
// but not beside one whose guid is 1, its own.
std::string Worn(int cardId) { return Format("equips {{ cardId: {0} guid: -1 }} ", cardId); }
std::string Token(int tokenId, int count = 1) {
    return Format("tokens {{ tokenId: {0} intParam: {1} }} ", tokenId, count);
}

// The card in question is the first of the hand. Unless told, the Witch is in turn with 4 mana and both have 100
// health.
struct Situation {
    std::string self;
    // Card ids in the order they lie in the row; some rules look at that order.
    std::vector<int> row = {};
    std::string enemy = {};

    battle::BattleInfo Build() const {
        battle::BattleInfo battle;
        // MergeFromString lets a field be set twice and keeps the later value, so "mp: 2" in self
        // replaces the default 4; ParseFromString would reject the repeat. Tokens, equips and
        // cards are repeated fields and keep the order in which they are written.
        for (const std::string& text :
             {"heroId: 101 isInTurn: true mp: 4 hp: 100 " + self, "index: 1 hp: 100 hpMax: 100 " + enemy})
            EXPECT_TRUE(google::protobuf::TextFormat::MergeFromString(text, battle.add_players())) << text;
        int guid = 0;
        // Guids start at 1, so the card in question has guid 1.
        for (auto& card : *battle.mutable_players(0)->mutable_handcards()) card.set_guid(++guid);
        for (int cardId : row) battle.add_battlecards()->set_cardid(cardId);
        return battle;
    }
};

class CardRulesTest : public testing::Test {
protected:
    CardRulesTest() { LoadShippedTables(); }

    static bool IsUsable(const Situation& situation) {
        const battle::BattleInfo battle = situation.Build();
        return CardRules::IsUsable(Side::Of(battle, 0), battle.players(0).handcards(0));
    }
    LogCapture log;
};

// Haste takes off 1 even with a count of 5, and QuickJab goes from 0 to -1: a cost may be
// negative. A fixed cost of 5 ignores both Haste and SwiftBoots.
TEST_F(CardRulesTest, Cost) {
    // Tokens and equipment work in list order. Clarity and then Chill 3 take Fireball from 2 to 0
    // to 3, the other way round from 2 to 5 to 0. Strike goes 1, 0, 1 with SwiftBoots before
    // GiantsMaul, but ends at 0 with them after it.
    const std::pair<Situation, int> cases[] = {
        {{Held(kFireball, "addCost: -1")}, 1},
        {{Held(kFireball, "isFixedCost: true addCost: 5") + Token(TokenId::Haste) + Worn(SwiftBoots)}, 5},
        {{Held(kFireball) + Token(TokenId::Clarity) + Token(TokenId::Chill, 3)}, 3},
        {{Held(kFireball) + Token(TokenId::Chill, 3) + Token(TokenId::Clarity)}, 0},
        {{Held(kIronSword) + Token(TokenId::Clarity)}, 1},
        {{Held(kQuickJab) + Token(TokenId::Haste, 5)}, -1},
        {{Held(kFireball) + Worn(SwiftBoots) + Worn(SwiftBoots)}, 0},
        {{Held(kFireball) + Worn(HeavyPlate)}, 3},
        {{Held(kFireball) + Worn(SwiftBoots) + Worn(SwiftBoots) + Worn(HeavyPlate), {kStrike}}, 2},
        {{Held(kFireball) + Worn(ArcaneQuiver)}, 2},
        {{Held(kFireball, "isTemp: true") + Worn(ArcaneQuiver)}, 1},
        {{Held(kFireball) + Held(kStrike) + Worn(FocusCrystal)}, 2},
        {{Held(kFireball) + Held(kStrike, "property: 102") + Worn(FocusCrystal)}, 1},
        {{Held(kStrike) + Worn(SwiftBoots) + Worn(GiantsMaul)}, 1},
        {{Held(kStrike) + Worn(GiantsMaul) + Worn(SwiftBoots)}, 0},
        {{Held(kFireball) + Worn(TrickSleeve)}, 1},
        {{Held(kFireball) + Held(kFireball) + Worn(TrickSleeve)}, 2},
        {{Held(kStrike) + Worn(WorldAtlas)}, 1},
        {{Held(kSmite) + Worn(WorldAtlas)}, 0},
        {{Held(LastStand) + Held(kStrike) + Held(kStrike) + Held(kStrike)}, 4},
        {{Held(BoneColossus) + "graveyardCards: [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]"}, -2},
        {{Held(5)}, 0},
    };
    for (const auto& [situation, cost] : cases) {
        const battle::BattleInfo battle = situation.Build();
        EXPECT_EQ(CardRules::Cost(Side::Of(battle, 0), battle.players(0).handcards(0)), cost) << situation.self;
    }
    // The second argument is compared with the 2 that Fireball costs in the tables.
    EXPECT_EQ(CardRules::CompareCost(kFireball, 1), CardRules::CostState::Lower);
    EXPECT_EQ(CardRules::CompareCost(kFireball, 2), CardRules::CostState::Equal);
    EXPECT_EQ(CardRules::CompareCost(kFireball, 3), CardRules::CostState::Higher);
}

// A hostile server may send any int: the cost is the true sum, shown at the nearer end of an int when it lies beyond.
TEST_F(CardRulesTest, CostOfNumbersAtTheEndsOfAnInt) {
    // 2 + 2147483647 stops at the upper end, while 2 - 2147483648 fits and stays exact. Opposite
    // ends cancel out: 2 - 2147483648 + 2147483647 = 1.
    const std::pair<Situation, int> cases[] = {
        {{Held(kFireball, Format("addCost: {0}", kMost))}, kMost},
        {{Held(kFireball, Format("addCost: {0}", kLeast))}, kLeast + 2},
        {{Held(kQuickJab, Format("addCost: {0}", kLeast)) + Token(TokenId::Haste)}, kLeast},
        {{Held(kFireball, Format("isFixedCost: true addCost: {0}", kLeast)) + Token(TokenId::Chill, kMost)}, kLeast},
        {{Held(kFireball) + Token(TokenId::Chill, kMost)}, kMost},
        {{Held(kFireball, Format("addCost: {0}", kMost)) + Token(TokenId::Chill, kMost)}, kMost},
        {{Held(kFireball, Format("addCost: {0}", kLeast)) + Token(TokenId::Chill, kMost)}, 1},
        {{Held(kFireball) + Token(TokenId::Chill, kLeast) + Token(TokenId::Chill, kLeast)}, kLeast},
        {{Held(kStrike) + Token(TokenId::Chill, kMost) + Token(TokenId::Chill, kLeast) + Worn(GiantsMaul)}, 1},
        {{Held(LastStand) + Held(kStrike) + Token(TokenId::Chill, kMost - 1)}, kMost},
        {{Held(BoneColossus) + Token(TokenId::Chill, kLeast) + "graveyardCards: [1, 1, 1, 1, 1, 1, 1, 1, 1, 1]"},
         kLeast},
    };
    for (const auto& [situation, cost] : cases) {
        const battle::BattleInfo battle = situation.Build();
        EXPECT_EQ(CardRules::Cost(Side::Of(battle, 0), battle.players(0).handcards(0)), cost) << situation.self;
    }
}

TEST_F(CardRulesTest, Usability) {
    // Each pair differs in just what makes the first usable and the second not.
    const std::string hex = Held(Hex);
    // Number limits are tested on both sides, such as 50 and 51 health for Desperation. Flourish
    // looks at the present cost of another card: Strike at 1 + 1 = 2 will do, Fireball at 2 + 1 =
    // 3 will not. Silence passes QuickJab at 0 but not at -1. Backstab asks whether Stealth is
    // there at all, so a count of 0 is enough.
    const std::pair<Situation, Situation> cases[] = {
        {{Held(kFireball) + "mp: 2"}, {Held(kFireball) + "mp: 1"}},
        {{Held(kStrike)}, {Held(kStrike) + "isInTurn: false"}},
        {{Held(kStrike)}, {hex}},
        {{Held(kStrike)}, {Held(5)}},
        {{Held(kIronSword) + Worn(kIronSword)}, {Held(kIronSword) + "equips { cardId: 100019 guid: 1 }"}},
        {{Held(kQuickJab) + Token(TokenId::Silence)}, {Held(kQuickJab, "addCost: -1") + Token(TokenId::Silence)}},
        {{Held(Shackles) + Held(Shackles)}, {Held(kStrike) + Held(Shackles)}},
        {{Held(Flurry), {kStrike, kQuickJab}}, {Held(Flurry), {kStrike, kFireball}}},
        {{Held(PhoenixRise) + Token(TokenId::Burn)}, {Held(PhoenixRise), {}, Token(TokenId::Burn)}},
        {{Held(Combust), {}, Token(TokenId::Burn)}, {Held(Combust) + Token(TokenId::Burn)}},
        {{Held(Backstab) + Token(TokenId::Stealth, 0)}, {Held(Backstab)}},
        {{Held(Assassinate) + Token(TokenId::Stealth) + Token(TokenId::CoatedBlade)},
         {Held(Assassinate) + Token(TokenId::Stealth)}},
        {{Held(Desperation) + "hp: 50"}, {Held(Desperation) + "hp: 51"}},
        {{Held(MagnumOpus) + Held(kFireball) + Held(kFrostBolt) + Held(kVenomDart)},
         {Held(MagnumOpus) + Held(kFireball) + Held(kFrostBolt)}},
        {{Held(Boomerang), {Boomerang, kStrike}}, {Held(Boomerang), {kStrike, Boomerang}}},
        {{Held(SoulStorm) + Token(TokenId::Souls, 3)}, {Held(SoulStorm) + Token(TokenId::Souls, 2)}},
        {{Held(Twilight) + Held(kSmite) + hex}, {Held(Twilight) + Held(kSmite)}},
        {{Held(Doomsday), {}, hex + hex}, {Held(Doomsday) + hex, {}, hex}},
        {{Held(EvenKeel)}, {Held(EvenKeel) + "mp: 3"}},
        {{Held(OddStagger) + "mp: 3"}, {Held(OddStagger)}},
        {{Held(MirrorMatch), {}, hex}, {Held(MirrorMatch)}},
        {{Held(Execute), {}, "hp: 35"}, {Held(Execute), {}, "hp: 36"}},
        {{Held(kQuickJab)}, {Held(LuckyCharm)}},
        {{Held(kQuickJab)}, {Held(HolyRelic)}},
        {{Held(Crescendo) + Token(1111)}, {Held(Crescendo) + Token(TokenId::Burn)}},
        {{Held(HexFeast) + hex}, {Held(HexFeast)}},
        {{Held(EchoCast) + Held(kStrike)}, {Held(EchoCast) + Held(kIronSword)}},
        {{Held(Regroup) + hex}, {Held(Regroup)}},
        {{Held(HexBolt) + hex}, {Held(HexBolt) + Held(kStrike)}},
        {{Held(DarkBargain) + hex}, {Held(DarkBargain) + Held(DarkBargain)}},
        {{Held(Flourish) + Held(kStrike, "addCost: 1")}, {Held(Flourish) + Held(kFireball, "addCost: 1")}},
        {{Held(Overdraw) + Held(kFlameArrow)}, {Held(Overdraw) + Held(kFireFlask)}},
        {{Held(Catalyst) + Held(kFireFlask)}, {Held(Catalyst) + Held(kFlameArrow)}},
        {{Held(SicEm) + Held(kWolf)}, {Held(SicEm) + Held(kStrike)}},
        {{Held(Keepsake) + Held(kStrike, "isTemp: true")}, {Held(Keepsake, "isTemp: true") + Held(kStrike)}},
    };
    // Doomsday needs both Hexes in the enemy's hand, one on each side is not enough. Keepsake
    // needs another temporary card and does not count itself.
    for (const auto& [usable, unusable] : cases) {
        // A failure prints self alone, so look up the row and the enemy in the table.
        EXPECT_TRUE(IsUsable(usable)) << usable.self;
        EXPECT_FALSE(IsUsable(unusable)) << unusable.self;
    }
    for (int opener : {Ambush, OpeningShot, Meditate, DeepTrance, WarCry, DawnPrayer}) {
        EXPECT_TRUE(IsUsable({Held(opener)})) << opener;
        EXPECT_FALSE(IsUsable({Held(opener), {kStrike}})) << opener;
    }
    // A copy in the row blocks the card, other cards there do not. The held Strike is for
    // EchoCast, which depends on the other card in hand.
    for (int once : {Adrenaline, Overcharge, EchoCast, Encore}) {
        EXPECT_TRUE(IsUsable({Held(once) + Held(kStrike), {kStrike}})) << once;
        EXPECT_FALSE(IsUsable({Held(once) + Held(kStrike), {once, kStrike}})) << once;
    }
}

TEST_F(CardRulesTest, UsabilityWithNumbersAtTheEndsOfAnInt) {
    const auto mp = [](int mana) { return Format("mp: {0} ", mana); };
    const auto fixed = [](int cost) { return Format("isFixedCost: true addCost: {0}", cost); };
    // Mana and health at either end; a cost past the end of an int is still more than any mana.
    const std::string evened = Token(TokenId::Chill, kMost) + Token(TokenId::Chill, kLeast);
    // Mana must be compared with the uncut cost. Fireball at 2 + 2147483645 just equals the
    // greatest mana; one more is 2147483648, which would seem affordable if cut to an int. The two
    // Chills in evened add up to -1, so under Silence Strike comes to 0 and passes while Fireball
    // comes to 1. Cutting between the two would make both -1.
    const std::pair<Situation, Situation> cases[] = {
        {{Held(kFireball, Format("addCost: {0}", kMost - 2)) + mp(kMost)},
         {Held(kFireball, Format("addCost: {0}", kMost - 1)) + mp(kMost)}},
        {{Held(kFireball, fixed(kLeast)) + mp(kLeast)}, {Held(kFireball, fixed(kLeast + 1)) + mp(kLeast)}},
        {{Held(kStrike) + evened + Token(TokenId::Silence)}, {Held(kFireball) + evened + Token(TokenId::Silence)}},
        {{Held(EvenKeel, fixed(kLeast)) + mp(kLeast)}, {Held(OddStagger, fixed(kLeast)) + mp(kLeast)}},
        {{Held(OddStagger) + mp(kMost)}, {Held(EvenKeel) + mp(kMost)}},
        {{Held(Desperation) + Format("hp: {0}", kLeast)}, {Held(Desperation) + Format("hp: {0}", kMost)}},
        {{Held(Execute), {}, Format("hp: {0} hpMax: {1}", kLeast, kMost)},
         {Held(Execute), {}, Format("hp: {0} hpMax: {1}", kMost, kLeast)}},
        {{Held(SoulStorm) + Token(TokenId::Souls, kMost)}, {Held(SoulStorm) + Token(TokenId::Souls, kLeast)}},
        {{Held(Flourish) + Held(kStrike, Format("addCost: {0}", 1))},
         {Held(Flourish) + Held(kStrike, Format("addCost: {0}", kMost))}},
    };
    // Execute gets health and maximum from opposite ends, where a difference or product taken as
    // an int would overflow.
    for (const auto& [usable, unusable] : cases) {
        EXPECT_TRUE(IsUsable(usable)) << usable.self;
        EXPECT_FALSE(IsUsable(unusable)) << unusable.self;
    }
}

TEST_F(CardRulesTest, AChoiceMarksTheHand) {
    using enum ChooseCardRule::Mark;
    const battle::BattleInfo battle = Situation{Held(kFlameArrow) + Held(kStrike) + Held(kIronSword)}.Build();
    // value() throws when there is no rule, so a card that loses its choice fails the test instead
    // of reading an empty optional.
    const auto marksOf = [&](const std::optional<ChooseCardRule>& rule) {
        std::vector<ChooseCardRule::Mark> marks;
        for (const auto& card : battle.players(0).handcards())
            marks.push_back(rule.value().MarkOf(Side::Of(battle, 0), card));
        return marks;
    };
    // NotChoosable and Untouched must stay apart: for the same sword, Overdraw gives Untouched and
    // Duplicate gives NotChoosable.
    EXPECT_THAT(marksOf(ChooseCardRule::ForCard(Overdraw)), testing::ElementsAre(Choosable, NotChoosable, Untouched));
    EXPECT_THAT(marksOf(ChooseCardRule::ForCard(Duplicate)), testing::ElementsAre(Choosable, Choosable, NotChoosable));
    EXPECT_THAT(marksOf(ChooseCardRule::ForSkill(SkillId::Transmute)), testing::Each(Choosable));
    // A card or skill that asks for no choice gives an empty optional, not a rule that marks
    // nothing.
    EXPECT_FALSE(ChooseCardRule::ForCard(kStrike));
    EXPECT_FALSE(ChooseCardRule::ForSkill(SkillId::LastRites));
}

}  // namespace
