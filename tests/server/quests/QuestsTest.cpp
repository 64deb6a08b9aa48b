/*
 * Checks how achievements and the line of main tasks progress and pay. Happen raises a game event
 * inside a session, as a feature would, and returns what the server pushes because of it; the
 * claim helpers then send the client's request. An empty answer to a claim means that nothing was
 * paid. In both kinds of goal state 1 means reached and ready to be claimed.
 */
#include "game/tables/MainTaskConfig.h"
#include "protocol/achievement.pb.h"
#include "protocol/mainTask.pb.h"
#include "server/core/Events.h"
#include "tests/support/ServerTest.h"

namespace {

using namespace Server;

constexpr int kKillTenMonsters = 104;

class Quests : public ServerTest {
protected:
    template <class Event>
    Answers Happen(const Event& event) {
        return Arrange([&](Session& session) { session.Raise(event); });
    }
    Answers ClaimStep(int id) { return Send<mainTask::C2SGetMainTaskRewards>(Format("mainTaskId: {0}", id)); }
    Answers ClaimAchievement(int id) {
        return Send<achievement::C2SGetAchievementRewards>(Format("achievementId: {0}", id));
    }
    static mainTask::MainTask StepIn(const Answers& answers) {
        return answers.Last<mainTask::S2CUpdateMainTaskData>().data().curmaintask();
    }

    // More of everything than any goal asks for.
    static void DoItAll(Session& session) {
        // The counter gives the events different ids and levels: 101 to 160 for areas and
        // buildings, 1 to 60 for levels. Goals that ask for a certain area or level are met this
        // way as well as those that count.
        for (int i = 1; i <= 500; ++i) session.Raise(MonsterKilled{.isBoss = true});
        for (int i = 1; i <= 60; ++i) {
            const int id = 100 + i;
            // The fold over the comma raises the events one by one, in the order written.
            const auto raise = [&](const auto&... events) { (session.Raise(events), ...); };
            raise(RunFinished{.won = true}, AreaCleared{id}, CardUpgraded{}, CardRemoved{}, MissionFinished{},
                  OfferingMade{}, HeroUnlocked{}, HeroTrained{.level = i}, BoxOpened{}, RuneMerged{.level = i},
                  RuneEquipped{}, MercenaryHired{}, BuildingUnlocked{id}, BuildingUpgraded{id, 5}, GoldCollected{1000},
                  ChestMined{}, OfferBought{}, SignedIn{}, BountyFinished{}, DungeonLevelCleared{i},
                  LadderChallenged{.won = true}, HeroKept{});
        }
    }
};

TEST_F(Quests, AStepPaysOnceWhenReachedAndEarlierDeedsCount) {
    SetBalance(Currency::Gold, 0);
    EXPECT_TRUE(ClaimStep(1).empty());
    EXPECT_EQ(StepIn(Happen(MonsterKilled{.isBoss = true})).state(), 1);
    // Step 2 cannot be claimed while step 1 is the current one, even though the same kill has
    // already fulfilled it.
    EXPECT_TRUE(ClaimStep(2).empty());

    const mainTask::MainTask next = StepIn(ClaimStep(1));
    EXPECT_EQ(next.id(), 2);
    // The kill from before this step began counts, so the step arrives already reached.
    EXPECT_EQ(next.state(), 1);
    EXPECT_TRUE(ClaimStep(1).empty());
    EXPECT_EQ(Info().gold(), MainTaskConfig::GetItem(1)->gold);
    EXPECT_EQ(StepIn(Restart()).id(), 2);
}

TEST_F(Quests, AnAchievementCountsUpPaysOnceAndThenRests) {
    SetBalance(Currency::Gold, 0);
    for (int kills = 1; kills <= 10; ++kills) {
        // A claim before each kill, the tenth included, shows that nine are not enough.
        EXPECT_TRUE(ClaimAchievement(kKillTenMonsters).empty());
        const auto progress = Happen(MonsterKilled{}).Last<achievement::S2CUpdateAchievementList>().list(0);
        EXPECT_EQ(progress.complete(), kills);
        EXPECT_EQ(progress.state(), kills == 10 ? 1 : 0);
    }
    // State 2 marks the achievement as paid. From then on further kills no longer list it in their
    // updates.
    EXPECT_EQ(ClaimAchievement(kKillTenMonsters).Last<achievement::S2CUpdateAchievementList>().list(0).state(), 2);
    EXPECT_TRUE(ClaimAchievement(kKillTenMonsters).empty());
    EXPECT_EQ(Info().gold(), 200);
    EXPECT_FALSE(
        FindById(Happen(MonsterKilled{}).Last<achievement::S2CUpdateAchievementList>().list(), kKillTenMonsters));
}

TEST_F(Quests, EveryShippedGoalCanBeReachedAndTheLineEnds) {
    Arrange(DoItAll);
    const auto all = Reconnect().Last<achievement::S2CUpdateAchievementData>().data();
    // Without this an empty list would let the loop below pass without checking anything.
    ASSERT_FALSE(all.achievements().empty());
    for (const auto& achievement : all.achievements()) EXPECT_EQ(achievement.state(), 1) << achievement.id();

    // Steps are claimed in the order of the table. One that cannot be claimed blocks those behind
    // it, so the test stops there and names it.
    for (const auto& step : MainTaskConfig::list()) ASSERT_FALSE(ClaimStep(step->id).empty()) << step->id;
    // After the last step the current id is one that the table does not have.
    EXPECT_FALSE(MainTaskConfig::Find(StepIn(Restart()).id()));
}

}  // namespace
