// The server's rules for the hero ground, the dungeon, the ladder and the leaderboard.
#include "game/tables/CardConfig.h"
#include "game/tables/DungeonConfig.h"
#include "game/tables/DungeonRewardConfig.h"
#include "game/tables/PvpmonthConfig.h"
#include "game/tables/PvprewardConfig.h"
#include "game/tables/PvprobotConfig.h"
#include "game/tables/RuneConfig.h"
#include "protocol/battle.pb.h"
#include "protocol/ladder.pb.h"
#include "protocol/rank.pb.h"
#include "server/battle/Battles.h"
#include "server/battle/record.pb.h"
#include "server/dungeon/Dungeon.h"
#include "server/ladder/Places.h"
#include "tests/server/adventure/RunTest.h"
#include "tests/support/KeptHeroes.h"
#include "tests/support/NextMonth.h"

namespace {

using namespace Server;
using dungeon::DungeonData;
using heroGround::HeroGroundInfo;
using ladder::LadderData;

// Plays the client against the server: requests go out through Send or Refuses, Arrange changes a
// session directly, and the checks compare replies, stored messages and table rows. Descend and
// Duel begin a battle by request and let Decide settle it, so they test the rules around a battle
// and not the fighting; only the last test plays battles out. Balance, clock, signed-in player and
// used challenges carry on through a test, so its steps depend on their order.
constexpr int kWitch = 101, kSpellbow = 102, kWarrior = 108;

class Campaigns : public RunTest {
protected:
    void Keep(int heroId = kWitch) {
        Arrange([=](Session& session) { KeepHero(session, heroId); });
    }
    // Sends the request for real, so a false result means that it was carried out. EXPECT_FALSE on
    // it is therefore also the purchase itself, and later checks count on what it spent.
    template <class Request>
    bool Refuses(const std::string& text = {}) {
        Send<Request>(text);
        return WasRefused();
    }
    // Settles the open battle with the given outcome, without a move being played, and returns
    // what the client is told about it.
    Answers Decide(bool win) {
        return Arrange([=](Session& session) { DecideBattle(session, win); });
    }
    // Taken from the stored record and not from a reply, so it still answers after Duel has
    // settled the battle. Index 0 is the challenger, 1 the opponent.
    battle::BattlePlayer Side(int index) { return Read<stored::BattleRecord>().info().players(index); }

    DungeonData Dungeon() { return Read<DungeonData>(); }
    Answers Descend(int level, bool win = true) {
        Send<dungeon::C2SBeginDungeonBattle>(Format("level: {0}", level));
        return Decide(win);
    }

    // As the client is told after a reconnect.
    LadderData Ladder() { return Reconnect().Last<ladder::S2CLadderData>().data(); }
    // The opponent is an index into the list of the ladder data, not a place. A victory can change
    // that list, so look the index up again after one.
    Answers Duel(int opponent, bool win = true) {
        Send<ladder::C2SChallengeLadder>(Format("enemyIndex: {0}", opponent));
        return Decide(win);
    }
    // With a kept hero as the defender.
    void StandAt(int place, int heroId = kWitch) {
        Keep(heroId);
        // A defeat gives no place, so the place comes from ClimbTo alone.
        Duel(0, false);
        Arrange([=](Session& session) { ClimbTo(session, place); });
        // ClimbTo changes the place behind the client's back, so the opponents are asked for again
        // to suit the new one.
        Send<ladder::C2SLadderRefreshEnemy>();
    }
};

TEST_F(Campaigns, TheHeroOfAWonRunWaitsAcrossARestartAndIsKeptAsItEnded) {
    // Both records must begin before the run, as they are read for what happens during it and
    // after it.
    const auto kept = Record<HeroKept>();
    const auto homes = Record<HeroCameHome>();
    Enter();
    EXPECT_TRUE(PlayOn(Battles::Won).Last<heroGround::S2CUpdateHeroGroundInfo>().info().has_selecthero());
    EXPECT_TRUE(Restart().Last<heroGround::S2CUpdateHeroGroundInfo>().info().has_selecthero());

    const HeroGroundInfo ground =
        Send<heroGround::C2SSaveGroundHero>("isSave: true").Last<heroGround::S2CUpdateHeroGroundInfo>().info();
    ASSERT_EQ(ground.infos_size(), 1);
    const adventure::AdventureInfo& run = homes->at(0).run;
    // The kept hero is compared with the run's maximum health, not with the health left at its
    // end.
    EXPECT_EQ(ground.infos(0).hp(), run.heroinfo().hpmax());
    EXPECT_EQ(ground.infos(0).level(), run.heroinfo().level());
    EXPECT_EQ(ground.infos(0).handcards_size(), run.cardinfos_size());
    EXPECT_EQ(kept->size(), 1);
    // The first save took the waiting hero, so there is none left for a second.
    EXPECT_TRUE(Refuses<heroGround::C2SSaveGroundHero>("isSave: true"));
}

TEST_F(Campaigns, AFullGroundTakesAHeroOnlyAfterARetirementOrAPaidExpansion) {
    // Six heroes fill the ground; the seventh, brought home below, has to wait.
    for (int heroId = 101; heroId <= 106; ++heroId) Keep(heroId);
    const auto bringHome = [&] { Arrange([](Session& session) { BringHeroHome(session, kWarrior); }); };
    bringHome();
    EXPECT_TRUE(Refuses<heroGround::C2SSaveGroundHero>("isSave: true"));
    // The places are 0 to 5, so 6 is the first index past the end.
    EXPECT_TRUE(Refuses<heroGround::C2SDeleteHeroGround>("index: 6"));
    EXPECT_TRUE(Refuses<heroGround::C2SDeleteHeroGround>("index: -1"));
    Send<heroGround::C2SDeleteHeroGround>("index: 1");
    Send<heroGround::C2SSaveGroundHero>("isSave: true");
    // Retiring index 1 removes 102 and moves the later heroes up by one: 103 goes from 2 to 1, 106
    // from 5 to 4, and the newcomer takes the freed end at 5.
    EXPECT_EQ(Read<HeroGroundInfo>().infos(1).heroid(), 103);
    EXPECT_EQ(Read<HeroGroundInfo>().infos(5).heroid(), kWarrior);

    bringHome();
    // The balance covers the first expansion at 50 and leaves 74, with which the second is
    // refused.
    SetBalance(Currency::Diamond, 50 + 74);
    EXPECT_FALSE(Refuses<heroGround::C2SExpandHeroGround>());
    EXPECT_TRUE(Refuses<heroGround::C2SExpandHeroGround>());
    EXPECT_EQ(Info().diamond(), 74);
    Send<heroGround::C2SSaveGroundHero>("isSave: true");
    bringHome();
    // Declining clears the waiting hero without keeping it: the ground stays at the seven reached
    // by the save before, although the check below would also catch a hero left waiting.
    Send<heroGround::C2SSaveGroundHero>("isSave: false");
    EXPECT_EQ(Read<HeroGroundInfo>().infos_size(), 7);
    EXPECT_FALSE(Read<HeroGroundInfo>().has_selecthero());
}

TEST_F(Campaigns, LevelsOpenInOrderAndOnlyBossesPayDiamondsAgain) {
    const auto cleared = Record<DungeonLevelCleared>();
    Keep();
    // Level 1 is the only one open at first, and with a single kept hero the only valid heroIndex
    // is 0, which is also what a request without one means.
    for (const char* request : {"level: 0", "level: 2", "level: 999", "level: 1 heroIndex: 1"})
        EXPECT_TRUE(Refuses<dungeon::C2SBeginDungeonBattle>(request)) << request;
    // A defeat brings no result message and opens nothing, yet it uses up one of the day's five
    // challenges.
    EXPECT_FALSE(Descend(1, false).Has<dungeon::S2CDungeonBattleResult>());
    EXPECT_EQ(Dungeon().currentlevel(), 0);
    EXPECT_EQ(Dungeon().rank(), 0);

    const auto diamondsOf = [&](int level) { return Descend(level).Last<dungeon::S2CDungeonBattleResult>().diamond(); };
    int total = 0;
    for (int level : {1, 2, 3}) total += diamondsOf(level);
    EXPECT_EQ(diamondsOf(1), 0);
    // The five are the defeat, the victories on levels 1, 2 and 3, and the repeat of level 1. The
    // refused requests above were not counted.
    EXPECT_TRUE(Refuses<dungeon::C2SBeginDungeonBattle>("level: 3")) << "the day's five are used";
    PassTime(kDay);
    // Level 3 pays its points again on a repeat, where level 1 paid nothing.
    EXPECT_EQ(diamondsOf(3), DungeonConfig::GetItem(3)->point);
    EXPECT_EQ(Dungeon().currentlevel(), 3);
    EXPECT_EQ(Dungeon().totaldiamond(), total + DungeonConfig::GetItem(3)->point);
    EXPECT_GT(Dungeon().rank(), 0);
    // Victories on 1, 2, 3, 1 and 3 make five: repeats are reported too, the defeat is not.
    EXPECT_EQ(cleared->size(), 5);
}

TEST_F(Campaigns, TwoChallengesADayAreSoldAtRisingPrices) {
    // The second purchase costs 1000, as the fall from 9000 to 8000 shows further down. 1499 pays
    // for the first and leaves too little for that.
    SetBalance(Currency::Gold, 1499);
    EXPECT_FALSE(Refuses<dungeon::C2SDungeonBuyChallengeTimes>());
    EXPECT_TRUE(Refuses<dungeon::C2SDungeonBuyChallengeTimes>());
    SetBalance(Currency::Gold, 9000);
    EXPECT_FALSE(Refuses<dungeon::C2SDungeonBuyChallengeTimes>());
    // 8000 gold is left, so here it is the daily limit that refuses and not the price.
    EXPECT_TRUE(Refuses<dungeon::C2SDungeonBuyChallengeTimes>());
    EXPECT_EQ(Info().gold(), 8000);
    EXPECT_EQ(Dungeon().maxchallengetimes(), 7);
    // Bought challenges last for their day only: 5 + 2 = 7 today, 5 again tomorrow, with the
    // purchase count back at 0.
    const DungeonData tomorrow = PassTime(kDay).Last<dungeon::S2CDungeonData>().data();
    EXPECT_EQ(tomorrow.maxchallengetimes(), 5);
    EXPECT_EQ(tomorrow.buychallengetimes(), 0);
}

TEST_F(Campaigns, AKeptHeroFightsWithItsOwnNumbersTodaysRunesAndTheBag) {
    Keep();
    const int offered = Dungeon().exprewards(0).id();
    // Any rune of colour 0 that hero 101, the kept witch, can carry will do.
    const int runeId = RuneConfig::First([](const auto& rune) { return rune.color == 0 && rune.hero101 == 1; })->id;
    EXPECT_TRUE(Refuses<dungeon::C2SExchangeExpReward>());
    Arrange([&](Session& session) {
        // Enough for exactly two purchases of the first offer, so the balance must end at 0.
        session.Edit<DungeonData>().set_dungeonexp(2 * CardConfig::GetItem(offered)->dungeonPrice);
        const int guid = GrantRuneStone(session, runeId);
        EditHero(session, kWitch).set_runestone0(guid);
        // Training after the hero was kept must not reach the kept copy, while the rune set just
        // above must. The checks on the battle below tell the two apart.
        EditHero(session, kWitch).set_healthlevel(10);
    });
    Send<dungeon::C2SExchangeExpReward>();
    Send<dungeon::C2SExchangeExpReward>();
    EXPECT_EQ(Dungeon().dungeonexp(), 0);

    const auto entry = Send<dungeon::C2SBeginDungeonBattle>("level: 1").Last<battle::S2CEnterBattle>();
    const battle::BattlePlayer& self = entry.info().players(0);
    EXPECT_EQ(self.hp(), Read<HeroGroundInfo>().infos(0).hp());
    // Looks for the id as the value of any field in the printed message, so the check does not
    // depend on which field holds it.
    EXPECT_THAT(self.DebugString(), testing::HasSubstr(Format(": {0}\n", runeId)));
    EXPECT_THAT(Side(0).DebugString(), testing::HasSubstr(Format(": {0}\n", offered)));
    // The first battle is still open, so another cannot begin, and the refused attempt is not
    // added to the count.
    EXPECT_TRUE(Refuses<dungeon::C2SBeginDungeonBattle>("level: 1"));
    EXPECT_EQ(Dungeon().curchallengetimes(), 1);
}

TEST_F(Campaigns, EveryOfferOfTheExchangesCostsItsPriceAndGivesSomething) {
    SignIn();
    // Prices are paid from the dungeon and ladder data, so a change in the player's own info means
    // that goods arrived.
    const auto expectsGoods = [&](const Message& request) {
        const std::string before = Info().DebugString();
        Send(request);
        EXPECT_NE(Info().DebugString(), before) << request.DebugString();
    };
    // Time passes at the end of each round, so the offers are read afresh on four successive days.
    for (int day = 0; day < 4; ++day, PassTime(kDay)) {
        for (int index = 0; index < Dungeon().diamondrewards_size(); ++index) {
            const auto request = Make<dungeon::C2SExchangeDiamondReward>(Format("index: {0}", index));
            const int cost = DungeonRewardConfig::GetItem(Dungeon().diamondrewards(index).id())->cost;
            // One short of two purchases. At a cost of 30 the balance is 59: the first leaves 29
            // and the second must fail.
            Arrange([=](Session& session) { session.Edit<DungeonData>().set_dungeondiamond(2 * cost - 1); });
            expectsGoods(request);
            Send(request);
            EXPECT_TRUE(WasRefused());
            EXPECT_EQ(Dungeon().dungeondiamond(), cost - 1);
        }
        // A copy, because the exchanges below change the stored ladder data while the loop walks
        // over its offers.
        const LadderData stocked = Read<LadderData>();
        for (const ladder::LadderReward& offer : stocked.rewards()) {
            const auto request = Make<ladder::C2SLadderExchange>(Format("id: {0}", offer.id()));
            const auto good = PvprewardConfig::GetItem(offer.id());
            // One short of three purchases. At a cost of 10 the balance is 29: three requests
            // leave 9 if the offer can be repeated, and 19 if it sells only once.
            Arrange([&](Session& session) { session.Edit<LadderData>().set_coin(3 * good->cost - 1); });
            expectsGoods(request);
            Send(request);
            Send(request);
            EXPECT_EQ(Read<LadderData>().coin(), (good->canrepeat == 1 ? 1 : 2) * good->cost - 1);
        }
    }
    Arrange([](Session& session) { session.Edit<DungeonData>().set_dungeonexp(9999); });
    expectsGoods(Make<dungeon::C2SExchangeExpReward>("index: 4"));
    EXPECT_TRUE(Refuses<dungeon::C2SExchangeExpReward>("index: 5"));
    EXPECT_TRUE(Refuses<dungeon::C2SExchangeDiamondReward>("index: -1"));
}

TEST_F(Campaigns, ASeasonsEndPaysByItsOwnRankingAndStartsTheLevelsAnew) {
    SignIn("rival");
    // The rival crosses a month's end before winning anything, so that there is no place to
    // reward.
    PassTime(TimeToNextMonth(now));
    EXPECT_FALSE(Dungeon().has_dailyreward() || Dungeon().has_monthreward()) << "no place, no reward";
    Arrange([](Session& session) { WinDungeonDiamonds(session, 9000); });
    SignIn();
    Keep();
    Descend(1);
    // With 9000 for the rival, this leaves the player second.
    Arrange([](Session& session) { WinDungeonDiamonds(session, 5000); });
    EXPECT_EQ(Send<dungeon::C2SDungeonRank>().Last<dungeon::S2CDungeonRank>().ranks(0).diamond(), 9000);

    const int exp = Dungeon().dungeonexp();
    PassTime(kDay);
    const int daily = Dungeon().dailyreward().exp();
    // Left open on purpose across the season's end; Decide settles it further down, when the new
    // season has begun.
    Send<dungeon::C2SBeginDungeonBattle>("level: 2");
    // The rival's next season begins first.
    SignIn("rival");
    PassTime(TimeToNextMonth(now));
    SignIn();
    // If the ranking were taken after the rival's own reset, the player would come first. Second
    // shows that the ended season's ranking is used.
    EXPECT_EQ(Dungeon().monthreward().rank(), 2);
    EXPECT_EQ(Dungeon().dungeonexp(), exp + daily) << "the unclaimed reward is not lost";
    Decide(true);
    // The victory belongs to a battle begun last season, so it must open no level and pay no
    // diamonds in the new one.
    EXPECT_EQ(Dungeon().currentlevel(), 0);
    EXPECT_EQ(Dungeon().totaldiamond(), 0);

    // Taken before the claims, since claiming uses up the rewards whose amounts are compared
    // below.
    const DungeonData before = Dungeon();
    const int diamonds = Info().diamond();
    Send<dungeon::C2SReceiveDungeonDaily>();
    Send<dungeon::C2SReceiveDungeonMonth>();
    EXPECT_TRUE(Refuses<dungeon::C2SReceiveDungeonDaily>() && Refuses<dungeon::C2SReceiveDungeonMonth>());
    EXPECT_EQ(Dungeon().dungeonexp(), before.dungeonexp() + daily);
    EXPECT_EQ(Dungeon().dungeondiamond(), before.dungeondiamond() + before.monthreward().dungeondiamond());
    EXPECT_EQ(Info().diamond(), diamonds + before.monthreward().diamond());
    EXPECT_TRUE(FindById(Info().boxes(), before.monthreward().box()));
}

TEST_F(Campaigns, AnOpponentCoolsDownAfterABattleAndAVictoryTakesTheirPlace) {
    const auto challenges = Record<LadderChallenged>();
    Keep();
    // Four opponents are offered, with indices 0 to 3.
    for (const char* request : {"enemyIndex: 4", "enemyIndex: -1", "heroIndex: 1"})
        EXPECT_TRUE(Refuses<ladder::C2SChallengeLadder>(request)) << request;
    const ladder::LadderPlayer opponent = Duel(1, false).Last<ladder::S2CLadderData>().data().players(1);
    EXPECT_EQ(opponent.cooldown(), now + 5 * kMinute);
    EXPECT_EQ(Side(1).hpmax(), PvprobotConfig::GetItem(opponent.robotid())->hp);
    // Neither number is negative, so a sum of 0 means that the defeat gave no place and no coins.
    EXPECT_EQ(Ladder().rank() + Ladder().coin(), 0);
    // One unit before the cooldown ends the opponent is still closed; at its exact end the duel is
    // allowed.
    PassTime(5 * kMinute - 1);
    EXPECT_TRUE(Refuses<ladder::C2SChallengeLadder>("enemyIndex: 1"));
    PassTime(1);

    const auto updates = Duel(1).All<ladder::S2CLadderData>();
    // A victory is told in a single message that holds the new place, the coins and the new
    // opponents together.
    ASSERT_EQ(updates.size(), 1);
    EXPECT_EQ(updates[0].data().rank(), opponent.rank());
    EXPECT_EQ(updates[0].data().coin(), 10);
    EXPECT_LT(updates[0].data().players(3).rank(), opponent.rank());
    EXPECT_EQ(Restart().Last<ladder::S2CLadderData>().data().rank(), opponent.rank());
    // The two duels fought; the refused challenges leave no record.
    EXPECT_EQ(challenges->size(), 2);
}

TEST_F(Campaigns, TheLadderCanBeClimbedToTheTopWhereAVictoryCostsNoPlace) {
    Keep();
    // Passing five minutes after each victory lets cooldowns run out, so that index 0 can be
    // challenged again. The limit of 40 stops the loop if the climb gets stuck.
    for (int victories = 0; Ladder().rank() != 1; ++victories, PassTime(5 * kMinute)) {
        ASSERT_LT(victories, 40);
        std::set<int> robots;
        // Ladder returns its data by value and players() refers into it, so the named copy must
        // live as long as the loop. A set smaller than four would mean a robot offered twice.
        for (const LadderData data = Ladder(); const auto& player : data.players()) robots.insert(player.robotid());
        ASSERT_EQ(robots.size(), 4);
        Duel(0);
    }
    // From the top any opponent stands lower, so taking over their place would be a loss. The rank
    // must stay 1.
    Duel(3);
    EXPECT_EQ(Send<ladder::C2SRequestLadderRank>().Last<ladder::S2CRequestLadderRank>().rank(), 1);
    EXPECT_FALSE(Send<ladder::C2SLadderRank>().Last<ladder::S2CLadderRank>().players(0).isrobot());

    // Read before the month turns, so that the claims below can be added to them.
    const int coins = Ladder().coin(), diamonds = Info().diamond();
    PassTime(TimeToNextMonth(now));
    const int daily = Ladder().dailyreward().coin();
    const auto month = PvpmonthConfig::GetItem(Ladder().monthreward().id());
    EXPECT_EQ(month->rank.front(), 1);
    Send<ladder::C2SReceiveLadderDaily>();
    Send<ladder::C2SReceiveLadderMonth>();
    EXPECT_TRUE(Refuses<ladder::C2SReceiveLadderDaily>() && Refuses<ladder::C2SReceiveLadderMonth>());
    EXPECT_EQ(Ladder().coin(), coins + daily + month->reward[0]);
    EXPECT_EQ(Info().diamond(), diamonds + month->reward[2]);
    // A place kept on the ladder earns the daily reward again, while the month's reward comes only
    // with a new month.
    PassTime(kDay);
    EXPECT_TRUE(Ladder().has_dailyreward() && !Ladder().has_monthreward());
}

TEST_F(Campaigns, AnotherPlayersHeroDefendsTheirPlaceAndSlipsWhenBeaten) {
    SignIn("rival");
    Send<player::C2SChangeName>("name: 'Brunhild'");
    StandAt(90, kSpellbow);
    // The rival gives up the kept hero after the duel, yet the hero still defends the place, as
    // Side(1) shows below.
    Send<heroGround::C2SDeleteHeroGround>();
    SignIn();
    StandAt(100);

    const LadderData data = Ladder();
    // Finds the first opponent that is not a robot; its position in the list is the index that
    // Duel needs.
    const auto rival = std::ranges::find(data.players(), false, &ladder::LadderPlayer::isrobot);
    ASSERT_NE(rival, data.players().end());
    EXPECT_EQ(rival->name(), "Brunhild");
    Duel(static_cast<int>(rival - data.players().begin()));
    EXPECT_EQ(Side(1).heroid(), kSpellbow);
    EXPECT_EQ(Ladder().rank(), 90);
    // The loser moves down one place to 91 and does not swap with the winner, who came from 100.
    EXPECT_EQ(SignIn("rival").Last<ladder::S2CLadderData>().data().rank(), 91);
}

TEST_F(Campaigns, TheLeaderboardRanksByTheBestScoresOfAllAreas) {
    const auto board = [&] { return Send<rank::C2SRequestRank>().Last<rank::S2CRequestRank>(); };
    EXPECT_EQ(board().top10_size(), 10);
    // Without a score the player has no place on the board.
    EXPECT_FALSE(board().has_self());
    Arrange([](Session& session) {
        // The scores of two areas are added up: 30,000 + 20,000 = 50,000, which the other player
        // then sees at the top.
        for (int score : {30'000, 20'000}) session.Edit<stored::AdventureRecord>().add_areas()->set_score(score);
    });
    EXPECT_EQ(board().self().rank(), 1);
    SignIn("other");
    EXPECT_EQ(board().top10(0).score(), 50'000);
}

// Measured by seeded play, with the opponents' policy on both sides.
TEST_F(Campaigns, HeroesOfTheFirstAreaClearTheFirstLevelsAndBeatTheLowestRobots) {
    const auto wins = [&](const Message& challenge) {
        Send(challenge);
        // A refused challenge leaves the previous battle in the record. Without this check an old
        // victory would be read again and the dungeon loop below might never end.
        if (WasRefused()) return false;
        Arrange([](Session& session) {
            if (IsInBattle(session)) AutoPlayBattle(session);
        });
        return Read<stored::BattleRecord>().result().iswin();
    };
    for (int heroId : {kWitch, kSpellbow, kWarrior}) {
        SignIn(Format("player{0}", heroId));
        Enter(heroId);
        PlayOn(Battles::Won);
        Send<heroGround::C2SSaveGroundHero>("isSave: true");
        // Lifts the daily limit, so that a climb ends by a defeat or by the last level and not for
        // want of challenges.
        Arrange([](Session& session) { session.Edit<DungeonData>().set_maxchallengetimes(DungeonConfig::Count()); });
        while (wins(Make<dungeon::C2SBeginDungeonBattle>(Format("level: {0}", Dungeon().currentlevel() + 1)))) {
        }
        // Stops at the first defeat or after twelve duels. The wait follows a victory and lets the
        // opponent's cooldown run out.
        for (int duels = 0; duels < 12 && wins(Make<ladder::C2SChallengeLadder>()); ++duels) PassTime(5 * kMinute);

        EXPECT_THAT(Dungeon().currentlevel(), testing::AllOf(testing::Ge(3), testing::Lt(18))) << heroId;
        // A smaller number is a better place. The lower bound also fails a hero without a place,
        // whose rank is 0.
        EXPECT_THAT(Ladder().rank(), testing::AllOf(testing::Gt(50), testing::Le(420))) << heroId;
    }
}

}  // namespace
