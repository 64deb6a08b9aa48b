// The small models: campaigns, quests, collection, shop, mail and miner.
#include "game/models/ModelAchievement.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelCollection.h"
#include "game/models/ModelDungeon.h"
#include "game/models/ModelHeroGround.h"
#include "game/models/ModelLadder.h"
#include "game/models/ModelMail.h"
#include "game/models/ModelMiner.h"
#include "game/models/ModelMission.h"
#include "game/models/ModelShop.h"
#include "game/models/ModelTask.h"
#include "game/tables/CardConfig.h"
#include "game/tables/DungeonRewardConfig.h"
#include "game/tables/MinerConfig.h"
#include "game/tables/PvprewardConfig.h"
#include "platform/storage/Application.h"
#include "protocol/exchange.pb.h"
#include "tests/game/models/ModelTest.h"

using testing::ElementsAre;

namespace {

using FeatureModels = ModelTest;

TEST_F(FeatureModels, TheHeroGroundChecksItsRequestsAndConfirmsAnExpansion) {
    using heroGround::S2CUpdateHeroGroundInfo;
    auto& ground = ModelHeroGround::inst();
    // With no earlier info there is no expansion count to compare with, so the first push is
    // silent. The later step from 1 to 2 is what brings toast 218.
    ground.info = nullptr;
    EXPECT_DOES(Push<S2CUpdateHeroGroundInfo>("info { expandTimes: 1 infos {} }"), "");
    SetAccount("diamond: 74");
    EXPECT_DOES(ground.C2SExpandHeroGround(), Toast(204));
    SetAccount("diamond: 75");
    EXPECT_DOES(ground.C2SExpandHeroGround(), "C2SExpandHeroGround");
    // One entry in infos makes 0 the only valid index; the positions on either side of it are
    // dropped without a toast. Index 0 is the protobuf default and so does not appear in the
    // expected text.
    EXPECT_DOES(ground.C2SDeleteHeroGround(-1), "");
    EXPECT_DOES(ground.C2SDeleteHeroGround(1), "");
    EXPECT_DOES(ground.C2SDeleteHeroGround(0), "C2SDeleteHeroGround");
    EXPECT_DOES(ground.C2SSaveGroundHero(true), "");

    EXPECT_DOES(Push<S2CUpdateHeroGroundInfo>("info { expandTimes: 2 SelectHero {} }"), Toast(218));
    EXPECT_DOES(ground.C2SSaveGroundHero(true), "C2SSaveGroundHero { isSave: true }");

    // The price of the next expansion grows past what an int holds.
    Push<S2CUpdateHeroGroundInfo>("info { expandTimes: 2147483647 }");
    // Even the largest balance an int can hold must be refused. A price that wrapped to a small or
    // negative number would let the request through.
    SetAccount("diamond: 2147483647");
    EXPECT_DOES(ground.C2SExpandHeroGround(), Toast(204));
}

TEST_F(FeatureModels, TheDungeonChecksChallengesAndPrices) {
    using dungeon::S2CDungeonData;
    // The prices sit on both sides of the balances pushed below: card 70 costs 51 against 50
    // dungeonExp, and the diamond rewards cost 9 and 10 against 9 dungeonDiamond.
    SetRows<CardConfig>({{.id = 70, .dungeonPrice = 51}});
    SetRows<DungeonRewardConfig>({{.id = 1, .cost = 9}, {.id = 2, .cost = 10}});
    auto& model = ModelDungeon::inst();
    Push<S2CDungeonData>(
        "data { curChallengeTimes: 3 maxChallengeTimes: 3 buyChallengeTimes: 2 dungeonExp: 50 dungeonDiamond: 9 "
        "expRewards { id: 70 } expRewards { value: 50 } diamondRewards { id: 2 } diamondRewards { id: 1 } }");
    // The three calls show the order of the checks: the hero index first, then the level, and last
    // the challenge times, of which 3 out of 3 are used.
    EXPECT_DOES(model.C2SBeginDungeonBattle(-1, -1), Toast(199));
    EXPECT_DOES(model.C2SBeginDungeonBattle(0, -1), Toast(200));
    EXPECT_DOES(model.C2SBeginDungeonBattle(0, 1), Toast(201));
    EXPECT_DOES(model.C2SDungeonBuyChallengeTimes(), Toast(195));
    EXPECT_DOES(model.C2SExchangeExpReward(0), Toast(197));
    // The argument is a position in the pushed list and not a row id: position 0 holds id 2 at
    // cost 10, which is too dear, and position 1 holds id 1 at cost 9.
    EXPECT_DOES(model.C2SExchangeDiamondReward(0), Toast(198));
    EXPECT_DOES(model.C2SExchangeExpReward(2), "");
    EXPECT_DOES(model.C2SExchangeExpReward(1), "C2SExchangeExpReward { index: 1 }");
    EXPECT_DOES(model.C2SExchangeDiamondReward(1), "C2SExchangeDiamondReward { index: 1 }");

    const std::string fresh = "data { maxChallengeTimes: 1 buyChallengeTimes: 1 currentLevel: 4 }";
    // Dungeon data is confirmed with a toast only while an exchange is waiting for its answer. Two
    // exchanges were sent above but only the first push is confirmed, so the model keeps a flag
    // and not a count.
    EXPECT_DOES(Push<S2CDungeonData>(fresh), Toast(206));
    EXPECT_DOES(Push<S2CDungeonData>(fresh), "");
    EXPECT_DOES(model.C2SBeginDungeonBattle(2, 5), "C2SBeginDungeonBattle { heroIndex: 2 level: 5 }");
    EXPECT_DOES(model.C2SDungeonBuyChallengeTimes(), "C2SDungeonBuyChallengeTimes, both act_buy_dungeonchance");
    // With currentLevel at 4, level 4 counts as passed and the one after it is the furthest that
    // can be challenged.
    EXPECT_TRUE(model.IsPass(4) && model.CanChallenge(5));
    EXPECT_FALSE(model.IsPass(5) || model.CanChallenge(6));
}

TEST_F(FeatureModels, TheLadderRemembersTheRankBeforeTheLatestUpdate) {
    SetRows<PvprewardConfig>({{.id = 1, .cost = 30}, {.id = 2, .cost = 31}});
    auto& model = ModelLadder::inst();
    model.data = nullptr;
    // A rank that arrives before the ladder data has nothing to update and is dropped. It must not
    // turn up as lastRank, which stays at -1 through the first full data.
    Push<ladder::S2CRequestLadderRank>("rank: 1");
    Push<ladder::S2CLadderData>("data { rank: 120 }");
    EXPECT_EQ(model.lastRank, -1);
    Push<ladder::S2CLadderData>("data { rank: 95 coin: 30 }");
    EXPECT_EQ(model.lastRank, 120);
    Push<ladder::S2CRequestLadderRank>("rank: 90");
    EXPECT_EQ(std::pair(model.lastRank, model.data->rank()), std::pair(95, 90));

    EXPECT_DOES(model.C2SChallengeLadder(-1, 2), Toast(207));
    EXPECT_DOES(model.C2SChallengeLadder(1, 2), "C2SChallengeLadder { heroIndex: 1 enemyIndex: 2 }");
    // Reward 2 costs 31 against 30 coins and is refused. Reward 1 costs exactly 30, and its toast
    // is shown on sending, without waiting for an answer.
    EXPECT_DOES(model.C2SLadderExchange(2), Toast(205));
    EXPECT_DOES(model.C2SLadderExchange(1), "C2SLadderExchange { id: 1 }, " + Toast(206));
}

TEST_F(FeatureModels, NothingIsConfirmedWithoutAConnection) {
    SetRows<PvprewardConfig>({{.id = 1}});
    // Balances are ample, so that a refusal over price cannot be the reason for the silence
    // checked below.
    SetAccount("gold: 9999 diamond: 9999");
    Push<dungeon::S2CDungeonData>("data { dungeonExp: 1 expRewards { value: 1 } }");
    NetworkManager::inst().Disconnect();
    seen = {};

    ModelPlayer::inst().C2SBuyGold(10);
    ModelPlayer::inst().C2SReceiveMonthCard(1);
    ModelLadder::inst().C2SLadderExchange(1);
    ModelShop::inst().C2SBuyShopResume();
    ModelDungeon::inst().C2SExchangeExpReward(0);
    EXPECT_THAT(seen.toasts, testing::IsEmpty());
    // If the flag were set without a request going out, the next dungeon data would be confirmed
    // as an exchange that never took place.
    EXPECT_FALSE(ModelDungeon::inst().isExchange);
}

TEST_F(FeatureModels, TheShopTakesGoldOnTheDesktopAndDiamondsOnPhones) {
    auto& model = ModelShop::inst();
    const int64_t now = ModelSystem::inst().serverTime, yesterday = now - DateTime::kSecondsPerDay;
    Push<shop::S2CShopData>(
        Format("data {{ lastDailyTime: {0} lastResumeTime: {1} itemDatas {{ heroId: 1 time: {0} }} itemDatas {{ "
               "heroId: 2 time: {1} }} }}",
               now, yesterday));
    // A purchase stamped with today's time blocks another one, while yesterday's does not. Hero 3
    // has no entry at all and can be bought.
    EXPECT_FALSE(model.CanBuyDaily() || model.CanBuyHeroItem(1));
    EXPECT_TRUE(model.CanBuyResume() && model.CanBuyHeroItem(2) && model.CanBuyHeroItem(3));

    SetAccount("gold: 299 diamond: 9999");
    EXPECT_DOES(model.C2SBuyShopItem(101), Toast(217));
    // Today's daily item is already bought, yet the toast is about gold: the price is checked
    // first. With enough gold, the same call below is dropped silently.
    EXPECT_DOES(model.C2SBuyShopDaily(), Toast(217));
    SetAccount("gold: 2000 diamond: 30");
    EXPECT_DOES(model.C2SBuyShopDaily(), "");
    EXPECT_DOES(model.C2SBuyShopResume(), "sound gold, C2SBuyShopResume, " + Toast(218));
    // Empty data resets the purchase times to 0, which opens the daily item again.
    Push<shop::S2CShopData>("data {}");
    EXPECT_DOES(model.C2SBuyShopDaily(), "sound gold, C2SBuyShopDaily");

    // The balances stay at 2000 gold and 30 diamonds. Only the platform changes, and the resume
    // that gold paid for above is now refused for want of diamonds.
    Application::Configure({.dataFolder = dataFolder.path(), .isMobile = true});
    EXPECT_DOES(model.C2SBuyShopItem(101), "sound gold, C2SBuyShopItem { heroId: 101 }");
    EXPECT_DOES(model.C2SBuyShopResume(), Toast(204));
}

TEST_F(FeatureModels, BountiesArePatchedAndWaitForTheRunToEnd) {
    auto& model = ModelTask::inst();
    Push<task::S2CUpdateTaskData>("data { tasks { id: 1 } tasks { id: 1 } taskAdventures {} taskAdventures {} }");
    // The count goes to both tasks that share id 1, while the unknown id 2 is appended as a new
    // task.
    Push<task::S2CUpdateTask>("id: 1 count: 4");
    Push<task::S2CUpdateTask>("id: 2 count: 1");
    EXPECT_THAT(Keys(model.data->tasks(), &task::Task::count), ElementsAre(4, 4, 1));

    Push<task::S2CTaskReward>("index: 1");
    // Index 2 lies past the two adventures, so it marks none as finished, but the message is still
    // kept as the latest reward.
    Push<task::S2CTaskReward>("index: 2");
    EXPECT_THAT(Keys(model.data->taskadventures(), &task::TaskAdventure::isfinish), ElementsAre(false, true));
    EXPECT_EQ(model.reward->index(), 2);

    EXPECT_DOES(model.C2SBeginTask(1), "C2SBeginTask { index: 1 }");
    // Adventure info stands for a run in progress, and from then on a bounty is refused with toast
    // 219.
    Push<adventure::S2CAdventureInfo>("info {}");
    EXPECT_DOES(model.C2SBeginTask(1), Toast(219));
}

TEST_F(FeatureModels, UnknownMissionsHeroCountersAndAchievementsAreDropped) {
    Push<mission::S2CMissionData>("data { missions { id: 1 } heroMissions { heroId: 102 count: 1 } }");
    // Unlike bounties, an unknown mission or hero counter is not appended. Hero 101 therefore has
    // no record, and its count reads as 0.
    Push<mission::S2CUpdateMission>("mission { id: 1 curValue: 2 }");
    Push<mission::S2CUpdateMission>("mission { id: 2 curValue: 9 }");
    Push<mission::S2CUpdateHeroMission>("heroMission { heroId: 101 count: 1 }");
    Push<mission::S2CUpdateHeroMission>("heroMission { heroId: 102 count: 4 }");
    EXPECT_THAT(Keys(ModelMission::inst().data->missions(), &mission::Mission::curvalue), ElementsAre(2));
    EXPECT_THAT(Keys(ModelMission::inst().data->heromissions(), &mission::HeroMission::heroid), ElementsAre(102));
    EXPECT_EQ(ModelMission::inst().GetHeroMissionCount(101), 0);
    EXPECT_EQ(ModelMission::inst().GetHeroMissionCount(102), 4);

    auto& achievements = ModelAchievement::inst();
    Push<achievement::S2CUpdateAchievementData>("data { achievements { id: 1 } achievements { id: 2 } }");
    EXPECT_FALSE(achievements.CanClaimAny());
    // Entries are applied in order, so achievement 2 passes through state 2 and ends in state 1,
    // which makes it claimable. The unknown id 4 is skipped.
    Push<achievement::S2CUpdateAchievementList>(
        "list { id: 2 state: 2 } list { id: 4 state: 2 } list { id: 2 state: 1 }");
    EXPECT_THAT(Keys(achievements.achList, &achievement::Achievement::state), ElementsAre(0, 1));
    EXPECT_TRUE(achievements.CanClaimAny());
}

TEST_F(FeatureModels, AMonsterFoundTwiceIsDiscoveredOnce) {
    auto& model = ModelCollection::inst();
    Push<collection::S2CCollectionData>("data { monsterIds: 1 }");
    Push<collection::S2CCollectionAddMonster>("monsterId: 2");
    Push<collection::S2CCollectionAddMonster>("monsterId: 1");
    // Owned and unlocked cards are separate lists: adding 5 to one and 6 to the other must leave
    // both absent from the opposite list.
    Push<collection::S2CCollectionAddCard>("cardId: 5");
    Push<collection::S2CCollectionAddUnlockCard>("cardId: 6");
    EXPECT_EQ(model.GetDiscoveredMonsterCount(), 2);
    EXPECT_TRUE(model.IsMonsterUnlock(2) && model.IsCardExist(5) && model.IsCardUnlock(6));
    EXPECT_FALSE(model.IsCardExist(6) || model.IsCardUnlock(5));
}

TEST_F(FeatureModels, OnlyCollectedMailIsDeleted) {
    auto& model = ModelMail::inst();
    Push<mail::S2CSendMail>("mails { isReceived: true } mails { title: 'New' } mails { isReceived: true }");
    // Mail that has not been received survives the server's delete-all, so its contents cannot be
    // lost.
    Push<mail::S2CMailDeleteAll>();
    ASSERT_EQ(model.mails.size(), 1u);
    EXPECT_EQ(model.mails[0].title(), "New");

    EXPECT_DOES(model.C2SMailReceiveAll(), "C2SMailReceiveAll");
    // The answer marks the remaining mail as received, which leaves the next request with nothing
    // to collect, and it is not sent.
    EXPECT_DOES(Push<mail::S2CMailReceiveAll>(), Toast(208));
    EXPECT_DOES(model.C2SMailReceiveAll(), "");
}

TEST_F(FeatureModels, AMinerNeedsAFreeSlotAndItsPrice) {
    SetRows<MinerConfig>({{.id = 101, .cost = 500}, {.id = 102, .cost = 501}});
    auto& model = ModelMiner::inst();
    SetAccount("gold: 500");
    Push<miner::S2CUpdateMinerData>("data { slotCount: 1 slots { id: 101 } }");
    // Miner 102 costs 501 and is also too dear, so toast 209 shows that the slot is checked before
    // the price.
    EXPECT_DOES(model.C2SSetMinerSlot(102), Toast(209));
    Push<miner::S2CUpdateMinerData>("data { slotCount: 2 slots { id: 101 } }");
    EXPECT_DOES(model.C2SSetMinerSlot(102), Toast(210));
    EXPECT_DOES(model.C2SSetMinerSlot(101), "sound gold, C2SSetMinerSlot { id: 101 }");
    // Setting a miner only sends a request. Until the server answers, position 0 is still the only
    // occupied slot, and position 1 is dropped.
    EXPECT_DOES(model.C2SReceiveMiner(1), "");
    EXPECT_DOES(model.C2SReceiveMiner(0), "C2SReceiveMiner");
}

TEST_F(FeatureModels, AnExchangeCodeShowsItsItemsOrWhyNot) {
    EXPECT_DOES(Push<dungeon::S2CExchangeRequest>("result: 1"), Toast(202));
    EXPECT_DOES(Push<dungeon::S2CExchangeRequest>("result: 2"), Toast(203));
    EXPECT_FALSE(IsOpen("PanelItemGet"));
    // Results 1 and 2 end in a toast without opening the panel, while this result carries items
    // and opens it, with the count written after an x.
    Push<dungeon::S2CExchangeRequest>("result: 7 items { itemType: 3 itemCount: 40 }");
    EXPECT_THAT(TextsOf("PanelItemGet/itemList"), ElementsAre("x40"));
}

}  // namespace
