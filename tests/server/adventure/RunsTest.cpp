/*
 * Tests a run from entry to its end: what opens an area, what a win pays, and how revives, pauses,
 * missions, bounties and the tutorial change the rules. Most tests enter a run, lay their own
 * cells or let PlayOn walk it, then compare the messages sent with the stored run and the player's
 * balances. Restart stands between steps where state must outlive the server, and its answers are
 * what a client gets at login. Event recorders are set up before the run so that they catch what
 * it raises.
 */
#include "server/adventure/Runs.h"

#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/DropConfig.h"
#include "game/tables/FirstadvConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/Text.h"
#include "protocol/battle.pb.h"
#include "protocol/guide.pb.h"
#include "protocol/mail.pb.h"
#include "protocol/mission.pb.h"
#include "protocol/task.pb.h"
#include "server/adventure/Missions.h"
#include "server/battle/Battles.h"
#include "server/core/Events.h"
#include "tests/server/adventure/RunTest.h"

using namespace adventure;
using Server::Currency;

namespace {

constexpr int kSlime = 1001;
constexpr int kGoblinChief = 2001;
constexpr int kFrostGiant = 2008;

class Runs : public RunTest {
protected:
    // Gives the count of the first gold stack, or 0 if the run has collected no gold.
    int GoldIn(const AdventureInfo& run) {
        for (const auto& stack : run.gotitems())
            if (stack.itemtype() == static_cast<int>(Server::StackType::Gold)) return stack.itemcount();
        return 0;
    }
};

TEST_F(Runs, NeedAnOpenAreaAndAnOwnedHero) {
    // Sent raw because Enter would grant the hero first. The last request names no hero, so its
    // heroId is 0.
    for (const char* request : {"id: 102 heroId: 101", "id: 100 heroId: 101", "id: 101 heroId: 115", "id: 101"}) {
        EXPECT_NE(Send<C2SEnterAdventure>(request).Last<S2CEnterAdventure>().errorcode(), 0) << request;
        EXPECT_FALSE(HasRun()) << request;
    }
}

TEST_F(Runs, EnteringAgainLeadsBackToTheRunUnderWay) {
    Enter();
    const std::string run = Run().DebugString();
    Send<C2SPauseAdventure>();
    // A different hero is asked for, yet the old run comes back. The text was taken before the
    // pause, so a match also means that entering again lifts the pause.
    EXPECT_EQ(Enter(102).Last<S2CEnterAdventure>().info().DebugString(), run);
}

TEST_F(Runs, AFirstVictoryPaysTheAreaAndTheChallengeOnceAndOpensTheNextArea) {
    const auto homecomings = Record<Server::HeroCameHome>();
    const auto area = AdvanAreaConfig::GetItem(kFirstArea);
    const int goldBefore = Info().gold();
    Enter();
    const Answers first = PlayOn(Battles::Won);

    const AdventureInfo run = first.Last<S2CUpdateAdventureInfo>().info();
    EXPECT_EQ(run.curfloor(), area->levelAmount);
    // Only gold collected on the way goes straight to the balance; the area's two rewards come by
    // mail and would break this sum if they were paid here too.
    EXPECT_EQ(Info().gold() - goldBefore, GoldIn(run));
    std::map<std::string, std::pair<std::string, int>> letters;
    const mail::S2CSendMail mailbox = first.Last<mail::S2CSendMail>();
    // Keeps unclaimed letters that carry a single gold stack, by title; a later letter with the
    // same title replaces the earlier one.
    for (const auto& letter : mailbox.mails())
        if (!letter.isreceived() && letter.items_size() == 1 &&
            letter.items(0).itemtype() == static_cast<int>(Server::StackType::Gold))
            letters[letter.title()] = {letter.content(), letter.items(0).itemcount()};
    // Must be an ASSERT: operator[] below would quietly insert empty letters for missing titles.
    ASSERT_TRUE(letters.contains(Text::Get(1703)) && letters.contains(Text::Get(3180)));
    EXPECT_EQ(letters[Text::Get(1703)].second, area->reward);
    EXPECT_EQ(letters[Text::Get(3180)].second, area->challengeReward);
    EXPECT_THAT(letters[Text::Get(3180)].first, testing::HasSubstr(area->name));
    EXPECT_THAT(first.Last<S2CAdventureWin>().monsters(), testing::ElementsAreArray(area->unlockMonster));
    const AdventureLevelInfo record = first.Last<S2CAdventureLevel>().levelinfos(0);
    EXPECT_EQ(record.boss(), area->levelAmount);
    EXPECT_EQ(record.score(), first.Last<S2CAdventureWin>().score());
    EXPECT_THAT(record.professions(), testing::ElementsAre(kFirstHero));
    ASSERT_EQ(homecomings->size(), 1u);
    EXPECT_EQ(homecomings->at(0).run.DebugString(), run.DebugString());

    Enter();
    const Answers second = PlayOn(Battles::Won);
    // The same area is won again, but no mail goes out with the last move and no monsters are
    // unlocked.
    EXPECT_FALSE(second.Has<mail::S2CSendMail>());
    EXPECT_EQ(second.Last<S2CAdventureWin>().monsters_size(), 0);
    // Area 102 is refused to a new player, as the first test shows, so error code 0 here comes
    // from the win.
    EXPECT_EQ(Enter(kFirstHero, kFirstArea + 1).Last<S2CEnterAdventure>().errorcode(), 0);
}

TEST_F(Runs, EveryAreaCanBeWalkedToItsEnd) {
    int heroId = kFirstHero;
    // The areas are walked in table order on one account, since winning one opens the next. Each
    // gets a new hero, counted up from 101, so there must be at least as many consecutive heroes
    // as areas.
    for (const auto& area : AdvanAreaConfig::list()) {
        Enter(heroId++, area->id);
        EXPECT_TRUE(PlayOn(Battles::Won).Has<S2CAdventureWin>()) << area->name;
        EXPECT_FALSE(Server::BossesOf(area->id).empty());
    }
}

TEST_F(Runs, AWonFightPaysTheDropThatItsTipShows) {
    Enter();
    const int coins = Run().coin();
    const int guid = LayMonster(kSlime);
    EXPECT_TRUE(FindCell(guid)->isfirstmeet());
    const Answers end = Fight(guid);

    EXPECT_EQ(end.Last<S2CWinBattleCell>().guid(), guid);
    EXPECT_FALSE(FindCell(guid));
    // Compares the difference, since a run may start with coins. One slime also lifts the hero to
    // level 2, which leaves one upgrade choice waiting.
    EXPECT_EQ(Run().coin() - coins, DropConfig::ForMonster(1, false)->gold);
    EXPECT_EQ(Hero().level(), 2);
    EXPECT_EQ(Run().upgradechoice_size(), 1);
    // The second slime is laid after the first was beaten, so it no longer counts as a first
    // meeting.
    EXPECT_FALSE(FindCell(LayMonster(kSlime))->isfirstmeet());
}

TEST_F(Runs, ABossOpensTheWayOnwardAndCountsEvenIfTheRunIsGivenUp) {
    Enter();
    // Empties the row so that the boss is its only cell and whatever replaces it is found at index
    // 0.
    Change([](Server::Run& run) { run.info.clear_cellinfos(); });
    Fight(LayMonster(kGoblinChief, true));
    ASSERT_EQ(Run().cellinfos(0).cellid(), CellId::WayOnward);
    const Answers descent = DoOption(Run().cellinfos(0).guid());
    EXPECT_TRUE(descent.Has<S2CResetCells>());
    // The run's update has to come last, after the message that resets the cells.
    EXPECT_EQ(descent.Names().back(), "S2CUpdateAdventureInfo");
    EXPECT_EQ(Run().curfloor(), 2);

    EXPECT_TRUE(Send<C2SGiveUpAdventure>().Has<S2CAdventureFail>());
    const Answers login = Restart();
    EXPECT_FALSE(login.Has<S2CAdventureInfo>());
    // The run is gone after giving up, but the record still credits the boss of the first floor.
    EXPECT_EQ(login.Last<S2CAdventureLevel>().levelinfos(0).boss(), 1);
}

TEST_F(Runs, AHeroIsRevivedOnceForAPotion) {
    Enter();
    // With no potion the first request to revive is refused, and the run goes on waiting for an
    // answer.
    SetBalance(Currency::RevivePotion, 0);
    const int guid = LayMonster(kSlime);
    Fight(guid, false);

    const Answers login = Restart();
    EXPECT_TRUE(login.Last<S2CAdventureInfo>().info().waitforresume());
    EXPECT_TRUE(login.Has<battle::S2CBattleInfo>()) << "the battle screen makes the offer";
    Send<C2SAdventureResume>("isResume: true");
    EXPECT_TRUE(WasRefused());

    SetBalance(Currency::RevivePotion, 2);
    const Answers revived = Send<C2SAdventureResume>("isResume: true");
    EXPECT_TRUE(revived.Last<S2CAdventureResume>().result());
    EXPECT_EQ(revived.Last<S2CUpdateAdventureInfo>().info().resumecount(), 0) << "the client adds this revive";
    // Asks twice with two potions in hand. One is left, so the second request charged nothing.
    Send<C2SAdventureResume>("isResume: true");
    EXPECT_EQ(Info().resurgencemedicine(), 1);
    EXPECT_EQ(Hero().hp(), Hero().hpmax());

    // The revive is already used, so this second defeat ends the run at once instead of waiting
    // for an answer.
    EXPECT_FALSE(Fight(guid, false).Has<S2CAdventureFail>()) << "the failure screen still reads the run";
    EXPECT_FALSE(HasRun());
    EXPECT_FALSE(Restart().Has<battle::S2CBattleInfo>());
}

TEST_F(Runs, DecliningTheReviveEndsTheRunAndItsBattle) {
    Enter();
    Fight(LayMonster(kSlime), false);
    // An empty request leaves isResume at its protobuf default of false, which declines the offer.
    EXPECT_FALSE(Send<C2SAdventureResume>().Last<S2CAdventureResume>().result());
    EXPECT_FALSE(HasRun());
    EXPECT_FALSE(Restart().Has<battle::S2CBattleInfo>());
}

TEST_F(Runs, APauseAndAFightSurviveARestart) {
    Enter();
    const int guid = LayMonster(kSlime);
    EXPECT_TRUE(Send<C2SPauseAdventure>().Has<S2CPauseAdventure>());
    EXPECT_TRUE(Restart().Last<S2CAdventureInfo>().info().ispause());

    // Starting the fight also lifts the pause, as the next login shows.
    DoOption(guid);
    const Answers login = Restart();
    EXPECT_FALSE(login.Last<S2CAdventureInfo>().info().ispause());
    EXPECT_TRUE(login.Has<battle::S2CBattleInfo>());
    Send<C2SGiveUpAdventure>();
    EXPECT_TRUE(WasRefused()) << "the map is out of reach during a fight";
    Arrange([](Server::Session& session) { DecideBattle(session, true); });
    EXPECT_FALSE(FindCell(guid));
}

TEST_F(Runs, AMissionPaysOnceAndCountsForTheHero) {
    const mission::Mission first = Enter().Last<mission::S2CUpdateMissions>().missions(0);
    // Loads the run from the session on each call, so progress has to be stored between calls for
    // the steps to add up.
    const auto advance = [&](int amount) {
        return Arrange([&](Server::Session& session) {
            Server::Run run = Server::Run::Of(session);
            AdvanceMission(run, static_cast<Server::MissionId>(first.id()), amount);
        });
    };
    const int gold = Info().gold();
    // Stops one short of the target. With a target of 5 this adds 4, the next call adds the fifth
    // and finishes, and a further step sends nothing and pays nothing.
    EXPECT_FALSE(advance(first.targetvalue() - 1).Has<mission::S2CMissionFinish>());
    const Answers done = advance(1);
    EXPECT_EQ(done.Last<mission::S2CMissionFinish>().heroid(), kFirstHero);
    EXPECT_EQ(done.Last<mission::S2CUpdateHeroMission>().heromission().count(), 1);
    EXPECT_TRUE(advance(1).empty());
    EXPECT_EQ(Info().gold(), gold + first.gold());
}

TEST_F(Runs, ABountyIsOneFloorThatEndsWithTheWantedBossAndClearsNoArea) {
    const auto bounties = Record<Server::BountyWon>();
    const auto kills = Record<Server::MonsterKilled>();
    Send<task::C2SAcceptTask>("taskId: 1");  // the board that pays for it
    const Answers start = Arrange([](Server::Session& session) {
        // Area 105 starts without the areas before it being won, because the run is started on the
        // server and not through a client request. The tag is handed back in the BountyWon event.
        StartBountyRun(session, {.tag = 2, .areaId = 105, .heroId = kFirstHero, .monsterId = kFrostGiant});
    });
    EXPECT_TRUE(start.Last<S2CEnterAdventure>().info().istask());
    // The division drops the remainder: against a boss of level 41 the hero must be above 20.
    EXPECT_GT(Hero().level(), MonsterConfig::GetItem(kFrostGiant)->LEVEL / 2);

    const Answers end = PlayOn(Battles::Won);
    EXPECT_TRUE(end.Has<S2CAdventureWin>());
    EXPECT_EQ(kills->back().monsterId, kFrostGiant);
    ASSERT_EQ(bounties->size(), 1u);
    EXPECT_EQ(bounties->at(0).fight.tag, 2);
    EXPECT_EQ(Read<stored::AdventureRecord>().areas_size(), 0);
}

TEST_F(Runs, TheTutorialsRunFollowsItsScriptAndCannotBeLostOrLeft) {
    // This guide step is what turns the next Enter into the scripted run.
    Arrange([](Server::Session& session) { session.Edit<guide::GuideData>().set_curguideid(1); });
    EXPECT_TRUE(Enter().Last<S2CEnterAdventure>().info().isguide());
    Send<C2SGiveUpAdventure>();
    EXPECT_TRUE(WasRefused());

    const auto script = FirstadvConfig::list()[0];
    DoOption(Run().cellinfos(0).guid());
    const battle::BattleInfo fight = Restart().Last<battle::S2CBattleInfo>().info();
    EXPECT_EQ(fight.players(1).hp(), script->para4);
    // The opening hand must match the script card by card, in order; at() throws if the hand is
    // longer than the script.
    for (int index = 0; index < fight.players(0).handcards_size(); ++index)
        EXPECT_EQ(fight.players(0).handcards(index).cardid(), script->para3.at(index));
    // Passing twenty turns without playing a card must not end the battle, although the enemy acts
    // in between.
    for (int turn = 0; turn < 20; ++turn) ASSERT_FALSE(Send<battle::C2SBattleEndTurn>().Has<battle::S2CBattleResult>());

    Arrange([](Server::Session& session) { AutoPlayBattle(session); });
    EXPECT_THAT(Run().upgradechoice(0).cards(), testing::ElementsAreArray(script->para6));
    // Fought makes PlayOn play the remaining battles out instead of deciding them, so the script
    // itself has to be winnable.
    EXPECT_TRUE(PlayOn(Battles::Fought).Has<S2CAdventureWin>());
    EXPECT_EQ(Read<stored::AdventureRecord>().areas_size(), 0);
    // The tutorial run leaves no area record, and the next entry gives an ordinary run.
    EXPECT_FALSE(Enter().Last<S2CEnterAdventure>().info().isguide());
}

}  // namespace
