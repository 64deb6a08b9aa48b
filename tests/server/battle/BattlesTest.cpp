// Battles as the client and the other features meet them: requests, refusals, snapshots and outcomes.
#include "server/battle/Battles.h"

#include "game/rules/BattleEventType.h"
#include "game/rules/CardIds.h"
#include "protocol/login.pb.h"
#include "server/battle/record.pb.h"
#include "tests/server/battle/Mirror.h"
#include "tests/support/ServerTest.h"

using namespace battle;
using namespace Server;
using testing::ElementsAre;

namespace {

constexpr int kStrike = 100001;
constexpr int kIronSword = 100019;
constexpr int kBomb = 102003;
constexpr int kSpitGoo = 103009;
constexpr int kSlime = 1001;
// A kind of battle that no feature handles.
constexpr auto kOwnKind = static_cast<BattleKind>(77);

class Battles : public ServerTest {
protected:
    // Registers a handler for the test's own battle kind. It stores each outcome for the tests to
    // inspect and returns a fixed score of 123, which can be recognised in the result. A lost
    // battle stays shown and a won one does not, so both paths can be tested.
    Battles() {
        AddFeature([this](Features& features) {
            OnBattleEnd(features, kOwnKind, [this](Session&, const BattleOutcome& outcome) {
                outcomes.push_back(outcome);
                return BattleVerdict{.score = 123, .keepShown = !outcome.won};
            });
        });
    }

    // Builds a small fixed battle and starts it. The adjust callback runs last, so it can override
    // any default, the deck included. Starting while another battle is under way throws Refusal.
    Answers Start(const std::function<void(BattleSetup&)>& adjust = {}, int heroId = 101) {
        return Arrange([&](Session& session) {
            BattleSetup setup{.type = kOwnKind,
                              .self = Fighter::Hero(heroId, 1),
                              .enemy = Fighter::Monster(kSlime),
                              .scripted = true,
                              .tag = 42};
            // Tests pick cards by their position in this list: 0 is a strike, 1 the sword and 3
            // Duplicate. Reordering it changes what GuidAt(1) and GuidAt(3) play.
            setup.self.deck = {kStrike, kIronSword, kStrike, CardId::Duplicate, kStrike};
            if (adjust) adjust(setup);
            StartBattle(session, setup);
        });
    }
    BattleInfo State() { return Read<stored::BattleRecord>().info(); }
    // Gives the request text for the hero's card at that place in the current hand. It reads the
    // stored state at the time of the call, so positions shift once a card has been played.
    std::string GuidAt(int position) {
        return "guid: " + std::to_string(State().players(0).handcards(position).guid());
    }
    // Needs at least one event in the last batch, as it dereferences the final element. It returns
    // a copy because the message it reads from is a temporary.
    static BattleEvent LastEvent(const Answers& answers) { return *answers.Last<S2CBattleEvent>().evts().rbegin(); }

    std::vector<BattleOutcome> outcomes;
};

// The strike must leave the enemy standing, so that the restart falls in the middle of the battle
// and the bomb gives the final blow.
TEST_F(Battles, AVictoryAfterARestartReachesItsHandlerAndEndsTheStream) {
    const auto kills = Record<MonsterKilled>();
    Start([](BattleSetup& setup) {
        setup.enemy.hp = 30;
        setup.self.hp = 77;
        setup.self.items = {kBomb, kBomb};
    });
    Send<C2SUseCard>(GuidAt(0));
    const BattleInfo before = State();
    EXPECT_EQ(Restart().Last<S2CBattleInfo>().info().DebugString(), before.DebugString());

    // Uses a guid taken before the restart, which still works because the restored battle is
    // identical.
    const Answers answers = Send<C2SUseCard>("guid: " + std::to_string(before.players(0).items(1).guid()));
    // Type 77 is the test's own kind and 123 the handler's score, so the handler's verdict has to
    // be in before the result event is built.
    EXPECT_EQ(LastEvent(answers).result().ShortDebugString(), "type: 77 score: 123 isWin: true");
    ASSERT_EQ(outcomes.size(), 1u);
    // The damage dealt equals the enemy's 30 health, and the hero still has the 77 it started
    // with, all within one turn.
    EXPECT_EQ(std::tuple(outcomes[0].tag, outcomes[0].hp, outcomes[0].turns, outcomes[0].damageDealt),
              std::tuple(42, 77, 1, 30));
    EXPECT_THAT(outcomes[0].cardsPlayed, ElementsAre(kStrike, kBomb));
    EXPECT_THAT(outcomes[0].itemsUsed, ElementsAre(kBomb));
    ASSERT_EQ(kills->size(), 1u);
    EXPECT_EQ(kills->front().monsterId, kSlime);
    // The handler did not ask to keep a won battle shown, so nothing comes back at sign-in.
    EXPECT_FALSE(SignIn().Has<S2CBattleInfo>());
}

TEST_F(Battles, ASurrenderWithdrawsTheChoiceAndStaysShownUntilDismissed) {
    Start();
    // Playing Duplicate opens a choice of card, which is still pending when the hero surrenders.
    Send<C2SUseCard>(GuidAt(3));
    ASSERT_NE(State().players(0).choosecardguid(), 0);
    EXPECT_FALSE(LastEvent(Send<C2SBattleSuicide>()).result().iswin());
    EXPECT_TRUE(outcomes.at(0).surrendered);

    // A lost battle is kept, so signing in shows it again: the hero at 0 health, out of turn, and
    // the open choice withdrawn.
    const BattlePlayer fallen = SignIn().Last<S2CBattleInfo>().info().players(0);
    EXPECT_EQ(std::tuple(fallen.hp(), fallen.isinturn(), fallen.choosecardguid()), std::tuple(0, false, 0));
    Arrange(DismissBattle);
    EXPECT_FALSE(SignIn().Has<S2CBattleInfo>());
}

TEST_F(Battles, ARefusedMoveChangesNothingAndRebuildsALockedScreen) {
    Start();
    const std::string before = State().DebugString();
    const std::string theirs = "guid: " + std::to_string(State().players(1).handcards(0).guid());
    // Tries a guid that doesn't exist, an enemy card, the sword played as a card and a strike used
    // as equipment. Each gets a full snapshot, because the client has locked its screen and needs
    // a rebuild to go on.
    for (const Answers& answers : {Send<C2SUseCard>("guid: -5"), Send<C2SUseCard>(theirs), Send<C2SUseCard>(GuidAt(1)),
                                   Send<C2SUseEquip>(GuidAt(0))})
        EXPECT_THAT(answers.Names(), ElementsAre("S2CBattleInfo", "S2CReconnect"));
    // These requests fit nothing that is open or owned, and they are dropped without any answer.
    for (const Answers& answers : {Send<C2SBattleChooseCard>(GuidAt(0)), Send<C2SBattleSelectCards>("cardId: 100001"),
                                   Send<C2SUseBattleSkill>("skillId: 1005"), Send<C2SUseBattleRune>("runeId: 1081")})
        EXPECT_TRUE(answers.empty());
    EXPECT_EQ(State().DebugString(), before);

    // With Duplicate's choice open, ending the turn is refused too, and here an event follows the
    // snapshot.
    Send<C2SUseCard>(GuidAt(3));
    EXPECT_THAT(Send<C2SBattleEndTurn>().Names(), ElementsAre("S2CBattleInfo", "S2CReconnect", "S2CBattleEvent"));
    EXPECT_THROW(Start(), Refusal);
}

TEST_F(Battles, AClientThatMissedTheResultGetsItWithItsNextMove) {
    Start();
    // Ends the battle outside any client request, so the answers of this step, with the result in
    // them, stand for what the client missed.
    Arrange([](Session& session) { DecideBattle(session, true); });
    // The message still comes but without a battle in it, as the won battle is over.
    EXPECT_FALSE(Reconnect().Last<S2CBattleInfo>().has_info());
    const Answers answers = Send<C2SBattleEndTurn>();
    EXPECT_TRUE(answers.Last<S2CBattleResult>().result().iswin());
    EXPECT_TRUE(answers.Has<S2CBattleEvent>()) << "which lifts the client's hold-on overlay";
    // Sending the result again must not run the handler a second time.
    EXPECT_EQ(outcomes.size(), 1u);
}

TEST_F(Battles, AReconnectTakesBackASkillThatWaitsForItsCard) {
    Start({}, 107);
    // The skill is now waiting for the player to pick a card, and it is not yet spent.
    EXPECT_EQ(LastEvent(Send<C2SUseBattleSkill>("skillId: 1040")).type(),
              static_cast<int>(BattleEventType::ChooseSkillCard));
    Reconnect();
    // If the wait had outlived the reconnect, this card would be taken as the skill's target.
    // Instead it is an ordinary play, and the skill can then be used afresh.
    Send<C2SUseCard>(GuidAt(0));
    EXPECT_FALSE(WasRefused());
    Send<C2SUseBattleSkill>("skillId: 1040");
    EXPECT_FALSE(WasRefused());
}

TEST_F(Battles, TheOnceABattleSkillWorksOnce) {
    // Starts low so that the heal shows: from 10 health the hero stands at 40 after two requests,
    // which is the effect of one use.
    Start([](BattleSetup& setup) { setup.self.hp = 10; }, 104);
    Send<C2SUseBattleSkill>("skillId: 1005");
    Send<C2SUseBattleSkill>("skillId: 1005");
    EXPECT_EQ(State().players(0).hp(), 40);

    const battle::BattleInfo rebuilt = Reconnect().Last<S2CBattleInfo>().info();
    ASSERT_EQ(rebuilt.players(0).skills_size(), 1) << "a rebuilt screen would show it as ready";
    EXPECT_NE(rebuilt.players(0).skills(0).skillid(), SkillId::LastRites);
}

TEST_F(Battles, AHeroBringsItsTrainingRunesAndMercenary) {
    Fighter hero;
    Arrange([&](Session& session) {
        GrantRuneStone(session, 1004);
        // Two stones are granted but only this one is put on, so a single rune on the fighter
        // shows that stones merely owned are left out.
        const int worn = GrantRuneStone(session, 1064);
        auto& info = session.Edit<player::PlayerInfo>();
        FindOrAddById(info.mutable_employees(), 102).set_level(3);
        // Merging sets the named fields only, so the hero keeps its id, which is read below. The
        // mercenary is linked by the id 102 of the employee added above.
        info.mutable_heroes(0)->MergeFrom(Make<player::PlayerHero>("employee: 102 damageLevel: 2 healthLevel: 3"));
        info.mutable_heroes(0)->set_runestone1(worn);
        hero = Fighter::Hero(info.heroes(0).id(), 1);
        Outfit(hero, session);
    });
    EXPECT_GT(hero.dmgAdd, 0);
    // Compares with a bare hero of the same id and level, so the difference can only come from the
    // outfit.
    EXPECT_GT(hero.hpMax, Fighter::Hero(hero.heroId, 1).hpMax);
    ASSERT_EQ(hero.runes.size(), 1u);
    EXPECT_EQ(hero.runes[0].id, 1064);
    EXPECT_EQ(hero.mercenaryCard, 104023);
}

TEST_F(Battles, TheBenchRefusesUnknownFightersAndCountsNoKills) {
    const auto kills = Record<MonsterKilled>();
    // In turn: an unknown hero, a hero without a level (so 0), a level too high, an unknown
    // monster, and no fighter at all.
    for (auto self : {"heroId: 116 level: 1", "heroId: 101", "heroId: 101 level: 99", "monsterId: 5", ""}) {
        Send<C2SBattleTest>("enemy { monsterId: 1001 } self {" + std::string(self) + "}");
        EXPECT_TRUE(WasRefused()) << self;
    }
    const Answers start = Send<C2SBattleTest>(
        "enemy { monsterId: 1001 hp: 7 } self { heroId: 108 level: 2 mp: 9 cards { cardId: 100001 count: 6 } }");
    const BattleInfo info = start.Last<S2CEnterBattle>().info();
    // The requested 9 mana and 7 health replace the fighters' own values, and 999 is the kind the
    // bench uses.
    EXPECT_EQ(std::tuple(info.type(), info.players(0).mpmax(), info.players(1).hpmax()), std::tuple(999, 9, 7));
    // The deck holds six equal strikes, so position 0 is a strike whatever the draw; one is enough
    // against 7 health.
    EXPECT_TRUE(LastEvent(Send<C2SUseCard>(GuidAt(0))).result().iswin());
    EXPECT_TRUE(kills->empty());
}

TEST_F(Battles, AnAbsurdBenchBattleIsTamedAndEnds) {
    // 2147483647 is the largest int32, so adding anything to it would overflow, and the same token
    // is given twice with that value. The other entries cover negative amounts and unknown ids.
    // The battle must still start and reach a result.
    const Answers start = Send<C2SBattleTest>(R"(
        self { heroId: 101 level: 1 hp: 2147483647 mp: -4 cards { cardId: 5 count: 3 } cards { cardId: 100001 count: -1 }
               tokens { tokenId: 1001 intParam: -9 } tokens { tokenId: 4 } equips { cardId: 100001 count: 2147483647 } }
        enemy { monsterId: 1001 hp: 2147483647 mp: 2147483647 cards { cardId: 100001 count: 2147483647 }
                tokens { tokenId: 1002 intParam: 2147483647 } tokens { tokenId: 1002 intParam: 2147483647 } })");
    ASSERT_TRUE(start.Has<S2CEnterBattle>());
    EXPECT_TRUE(LastEvent(Arrange(AutoPlayBattle)).has_result());
}

TEST_F(Battles, ALongTurnIsSplitOverFrames) {
    // Each Spit Goo sends the whole of a huge deck again.
    Start([](BattleSetup& setup) {
        // A deck of 270 makes each resend large, and the enemy gets the mana and the hand to play
        // all eight cards in one turn.
        setup.self.deck.assign(270, kStrike);
        setup.self.hp = setup.self.hpMax = 9999;
        setup.enemy.deck.assign(8, kSpitGoo);
        setup.enemy.mp = setup.enemy.deal = 8;
    });
    Arrange([](Session& session) {
        // Edits the stored hand once the battle has started, since the setup's deck holds only
        // card ids and has no room for this value.
        for (auto& card : *session.Edit<stored::BattleRecord>().mutable_info()->mutable_players(1)->mutable_handcards())
            card.set_multiple(9);
    });
    // Must be taken after the edit above and before the turn ends, or the mirror would start from
    // a different state than the events assume.
    Mirror mirror(State());
    const auto batches = Send<C2SBattleEndTurn>().All<S2CBattleEvent>();
    EXPECT_GT(batches.size(), 1u);
    // Applies the events of all batches in the order sent; the mirror matches the stored battle
    // only if the split loses, repeats or reorders nothing.
    for (const S2CBattleEvent& batch : batches)
        for (const BattleEvent& event : batch.evts()) mirror.Apply(event);
    EXPECT_EQ(mirror.DifferencesFrom(State()), "");
}

TEST_F(Battles, TheTutorialsHeroCannotFall) {
    Start([](BattleSetup& setup) {
        setup.self.hp = 2;
        setup.cannotLose = setup.enemyStarts = true;
    });
    // The enemy has already had its turn by the time Start returns. Its attack would take the
    // hero's 2 health, but the hero is left with 1 and the turn passes to the player.
    EXPECT_EQ(State().players(0).hp(), 1);
    EXPECT_TRUE(State().players(0).isinturn());
}

}  // namespace
