/*
 * Checks how the player model keeps its account up to date, guards requests and derives timers,
 * yields and daily rewards. The fixture replaces the tables with a few small rows, so the prices
 * and caps in the tests can be worked out by hand. SetAccount supplies a whole account and Push a
 * single server message that patches it, while SetClock sets the time that hours and dates are
 * measured against. Event callbacks write to raised, whose order is compared, and EXPECT_DOES
 * compares what a call caused, with an empty text for nothing.
 */
#include "game/core/GameStateManager.h"
#include "game/tables/BuildingConfig.h"
#include "game/tables/CardConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MercenaryConfig.h"
#include "game/tables/PackConfig.h"
#include "tests/game/models/ModelTest.h"

using namespace player;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PlayerModel : public ModelTest {
protected:
    void SetUp() override {
        ModelTest::SetUp();
        // The lists hold one value per level, read at level minus 1: at level 2, building 1 yields
        // 20 an hour, stores 200 and asks 200 for the next upgrade. A level past the end of a list
        // has no value.
        SetRows<BuildingConfig>({{.id = 1,
                                  .hero1 = 101,
                                  .hero2 = 102,
                                  .buffCost = {100, 200},
                                  .var = {0.5f, 2},
                                  .goldGain = {10, 20},
                                  .goldWarehouse = {100, 200}},
                                 {.id = 2, .hero1 = 103, .goldGain = {1}, .goldWarehouse = {5}}});
        SetRows<MercenaryConfig>({{.id = 7, .card = {70, 71}, .goldcost = 50, .upgradeCost = 10}});
        SetRows<CardConfig>({{.id = 70, .name = "Squire"}});
        SetRows<PackConfig>({{.id = 5, .ke = 100}});
        SetRows<GiftConfig>({{.id = 1, .type = 1, .requirements = {1}},
                             {.id = 11, .type = 3, .requirements = {600}},
                             {.id = 12, .type = 3, .requirements = {1800}}});
    }

    static ModelPlayer& me() { return ModelPlayer::inst(); }
};

TEST_F(PlayerModel, BuildingsAndHeroesMoveToTheEndAndOtherRecordsKeepTheirPlace) {
    SetAccount(
        "buildings { id: 1 } buildings { id: 2 } heroes { id: 101 } heroes { id: 102 } employees { id: 7 } "
        "employees { id: 8 } items { itemId: 1 } items { itemId: 2 } boxes { id: 5 } boxes { id: 6 }");
    me().AddBuildingListener(1, &listener,
                             [&](const BuildingInfo& b) { raised.push_back("level " + ToText(b.level())); });
    me().AddBuildingListener(2, &listener, [&] { raised.push_back("another building"); });
    Note(me().onBuildingUpdate, "buildings");
    Note(me().onHeroUpdate, "hero");
    Note(me().onNewHero, "new hero");
    // Taken before the push, to show below that a later update does not reach a record already
    // handed out.
    const auto before = me().GetBuildingInfo(1);

    Push<S2CUpdateBuilding>("building { id: 1 level: 2 }");
    Push<S2CUpdateHero>("hero { id: 101 damageLevel: 3 }");
    Push<S2CUpdateHero>("hero { id: 103 }");
    Push<S2CUpdateEmployee>("info { id: 7 level: 2 }");
    Push<S2CUpdateItem>("info { itemId: 1 itemCount: 4 }");
    Push<S2CUpdateBox>("info { id: 5 count: 3 }");
    Push<S2CUpdateBox>("info { id: 9 count: 1 }");
    // A message without a hero must neither change the list nor raise an event, so raised holds
    // only two hero entries.
    Push<S2CUpdateHero>();

    // The listener for one building runs before the general event, and the one for building 2
    // stays silent. Hero 103 was not in the account, so its update raises the new hero event after
    // the usual one.
    EXPECT_THAT(raised, ElementsAre("level 2", "buildings", "hero", "hero", "new hero"));
    EXPECT_THAT(Keys(me().info->buildings(), &BuildingInfo::id), ElementsAre(2, 1));
    EXPECT_THAT(Keys(me().info->heroes(), &PlayerHero::id), ElementsAre(102, 101, 103));
    EXPECT_THAT(Keys(me().info->employees(), &EmployeeInfo::level), ElementsAre(2, 0));
    EXPECT_THAT(Keys(me().info->items(), &item::ItemInfo::itemcount), ElementsAre(4, 0));
    EXPECT_THAT(Keys(me().info->boxes(), &BoxInfo::count), ElementsAre(3, 0, 1));
    EXPECT_EQ(before->level(), 0) << "what a screen took is its own copy";
}

TEST_F(PlayerModel, ARuneStoneIsPatchedByGuidAndKeepsItsKind) {
    SetAccount("runeStones { id: 40 guid: 1 } runeStones { id: 41 guid: 2 }");
    // The stone is found by guid 1. Its level, exp and equipCount are taken over, but the id of 99
    // is not, and it stays 40.
    Push<S2CUpdateRuneStone>("stone { id: 99 guid: 1 level: 3 exp: 5 equipCount: 1 }");
    Push<S2CUpdateRuneStone>("stone { id: 42 guid: 3 }");
    Push<S2CRemoveRuneStone>("guid: 2");
    // Removing an unknown guid leaves the list as it is.
    Push<S2CRemoveRuneStone>("guid: 77");
    EXPECT_THAT(Keys(me().info->runestones(), &RuneStoneInfo::id), ElementsAre(40, 42));
    EXPECT_EQ(me().GetRuneStoneInfo(1)->ShortDebugString(), "id: 40 level: 3 exp: 5 guid: 1 equipCount: 1");

    Note(me().onRuneStoneCompound, "merged");
    // A code other than 0 is only logged. The merged event must not fire for it, which is why
    // raised holds one entry after both messages.
    Push<S2CRuneStoneCompound>("code: 4");
    EXPECT_EQ(log.Take("rune stone compound error 4"), 1);
    Push<S2CRuneStoneCompound>();
    EXPECT_THAT(raised, ElementsAre("merged"));
}

TEST_F(PlayerModel, PatchesBeforeTheAccountAreIgnored) {
    // Without an account there is nothing to patch, and the model must not create one from a
    // partial message.
    me().info = nullptr;
    Push<S2CUpdatePlayerCoin>("gold: 5");
    Push<S2CUpdateBuilding>("building { id: 1 }");
    Push<S2CUpdateGiftInfo>("info { id: 11 state: 2 }");
    EXPECT_FALSE(me().info);
    EXPECT_EQ(me().GetBuildingGold(), 0);
    EXPECT_DOES(me().C2SUpgradeBuilding(1), "");
}

TEST_F(PlayerModel, IdleGoldCountsWholeHoursUpToTheCapAndNeverBackwards) {
    const int64_t now = At(2024, 6, 12);
    // At level 1 the yield is 10 an hour on top of the 7 stored: 3599 seconds are no full hour,
    // 5399 are one and give 17, and ten hours would give 107 but stop at the warehouse's 100. A
    // beginTime in the future adds nothing.
    for (const auto& [age, gold] : {std::pair{3599, 7}, {5399, 17}, {36'000, 100}, {-7200, 7}}) {
        SetAccount(Format("buildings {{ id: 1 level: 1 accumulateGold: 7 beginTime: {0} }}", now - age));
        SetClock(now);
        EXPECT_EQ(me().GetBuildingGold(), gold) << age;
    }

    SetAccount("buildings { id: 1 level: 2 } buildings { id: 2 level: 9 }");
    EXPECT_EQ(me().GetBuildingGold(), 200) << "a level beyond the table yields nothing";
    EXPECT_EQ(me().GetVillageYield().perHour, 20);
    EXPECT_EQ(me().GetBuildingEffect(1), 2);
    EXPECT_EQ(me().GetBuildingEffect(2), 0);
    // Hero 102 is the second hero of building 1, which the account has. Hero 104 belongs to no
    // building in the table.
    EXPECT_TRUE(me().IsHeroBuildingUnlock(102));
    EXPECT_FALSE(me().IsHeroBuildingUnlock(104));
}

TEST_F(PlayerModel, PricesAreCheckedBeforeAnythingIsSent) {
    SetAccount(
        "gold: 199 diamond: 1 employeeCoin: 9 buildings { id: 1 level: 2 } employees { id: 7 level: 1 } boxes { id: 5 "
        "}");
    // These calls fall just short or have no valid target. A shortage answers with a toast, while
    // a building or employee the account lacks, a count of 0 or an empty stone list is dropped
    // silently.
    EXPECT_DOES(me().C2SUpgradeBuilding(1), Toast(210));
    EXPECT_DOES(me().C2SUpgradeBuilding(2), "");
    // Two boxes at ke 100 come to 200, refused with 1 diamond and accepted below with 2, so one
    // diamond covers 100 of ke.
    EXPECT_DOES(me().C2SBuyRuneBox(5, 2), Toast(204));
    EXPECT_DOES(me().C2SBuyRuneBox(5, 42'949'673), Toast(204)) << "in 32 bits the price would be 4";
    EXPECT_DOES(me().C2SBuyRuneBox(5, 0), "");
    EXPECT_DOES(me().C2SBuyGold(25), Toast(204));
    EXPECT_DOES(me().C2SUpgradeEmployee(7), Toast(214));
    EXPECT_DOES(me().C2SUpgradeEmployee(8), "");
    EXPECT_DOES(me().C2SOpenRuneBox(5), Toast(213));
    EXPECT_DOES(me().C2SOpenAllRuneBox(), Toast(213));
    EXPECT_DOES(me().C2SRuneStoneCompound({}, 1), "");

    Push<S2CUpdatePlayerCoin>("gold: 200 diamond: 2 employeeCoin: 10");
    Push<S2CUpdateBox>("info { id: 5 count: 1 }");
    EXPECT_DOES(me().C2SUpgradeBuilding(1), "sound gold, C2SUpgradeBuilding { buildingId: 1 }");
    EXPECT_DOES(me().C2SBuyRuneBox(5, 2), "sound gold, C2SBuyRuneBox { id: 5 count: 2 }");
    EXPECT_DOES(me().C2SBuyGold(25), "C2SBuyGold { gold: 25 }, " + Toast(206));
    // The upgrade above already cost all 200 gold, yet this 50 is still accepted: a request does
    // not deduct anything itself, and balances change only when the server pushes them. The event
    // is named after the first card, 70.
    EXPECT_DOES(me().C2SUnlockEmployee(7), "C2SUnlockEmployee { id: 7 }, both act_get_Squire");
    EXPECT_DOES(me().C2SUpgradeEmployee(7), "C2SUpgradeEmployee { id: 7 }");
    EXPECT_DOES(me().C2SOpenRuneBox(5), "C2SOpenRuneBox { id: 5 }");
    EXPECT_DOES(me().C2SOpenAllRuneBox(), "C2SOpenAllRuneBox");

    // Level 3 is past the two building prices, and level 2 is the last of the employee's two
    // cards. Both upgrades are refused as such, although the 10 coins would be enough.
    SetAccount("gold: 49 employeeCoin: 10 buildings { id: 1 level: 3 } employees { id: 7 level: 2 }");
    EXPECT_DOES(me().C2SUpgradeBuilding(1), Toast(216));
    EXPECT_DOES(me().C2SUpgradeEmployee(7), Toast(215));
    EXPECT_DOES(me().C2SUnlockEmployee(7), Toast(210));
}

TEST_F(PlayerModel, RequestsCarryTheirArgumentsInTheRightFields) {
    // The guids are out of order on purpose, since the request must list them as they were given
    // and keep the target 9 in its own field.
    const std::vector stones{Make<RuneStoneInfo>("guid: 4"), Make<RuneStoneInfo>("guid: 2")};
    EXPECT_DOES(me().C2SRuneStoneCompound(stones, 9),
                "C2SRuneStoneCompound { guid: 9 guids: 4 guids: 2 }, both act_runemerge");
    EXPECT_DOES(me().C2SUnlockHero(1, 102),
                "C2SUnlockHero { buildingId: 1 }, both act_unlock_" + HeroConfig::GetItem(102)->name);
    EXPECT_DOES(me().C2SUpgradeHero(101, true), "C2SUpgradeHero { heroId: 101 dmgOrHealth: true }");
    EXPECT_DOES(me().C2SEquipEmployee(101, 7), "C2SEquipEmployee { heroId: 101 employeeId: 7 }");
    EXPECT_DOES(me().C2SEquipRuneStone(101, 3), "C2SEquipRuneStone { heroId: 101 runeGuid: 3 }");
    EXPECT_DOES(me().C2SGetGiftRewards(1, 101, 2), "C2SGetGiftRewards { id: 1 heroId: 101 double: 2 }");
    EXPECT_DOES(me().C2SReceiveMonthCard(3), "C2SReceiveMonthCard { id: 3 }, " + Toast(208));
}

TEST_F(PlayerModel, AnswersAreShownAsToasts) {
    SetAccount("name: 'Old'");
    EXPECT_DOES(Push<S2CChangeName>("errorCode: 1 name: 'A'"), Toast(211));
    EXPECT_DOES(Push<S2CChangeName>("errorCode: 2 name: 'B'"), Toast(212));
    EXPECT_EQ(me().info->name(), "Old");
    // Codes 1 and 2 reject the name and leave the old one, while 9 is not treated as a refusal and
    // the name is taken over.
    EXPECT_DOES(Push<S2CChangeName>("errorCode: 9 name: 'C'"), "");
    EXPECT_EQ(me().info->name(), "C");

    for (const auto& [code, text] : {std::pair{0, 208}, {1, 202}, {2, 203}, {3, 202}, {4, 208}})
        EXPECT_DOES(Push(MakeMessage<S2CUpdateGiftWithCode>(code)), Toast(text));
    EXPECT_DOES(Push<S2CBuyRuneBox>(), Toast(218));
    // An account with no online time today counts as the first login and reports it. One second of
    // online time is enough to stop that.
    EXPECT_DOES(SetAccount(""), "af act_login_first");
    EXPECT_DOES(SetAccount("loginInfo { dayOnlineTime: 1 }"), "");
}

TEST_F(PlayerModel, AChargeAddsItsDiamondsUpToTheEndOfAnInt) {
    SetAccount("diamond: 10");
    Push<S2CChargeSuccess>("diamond: 5");
    EXPECT_EQ(me().info->diamond(), 15);
    // 15 plus the largest int would wrap to a negative balance, so the sum is held at the maximum.
    Push<S2CChargeSuccess>("diamond: 2147483647");
    EXPECT_EQ(me().info->diamond(), INT32_MAX);
}

TEST_F(PlayerModel, RisingBalancesRingOnlyInTheVillage) {
    SetAccount("gold: 10 diamond: 10");
    Push<S2CUpdatePlayerCoin>("gold: 20 diamond: 20");
    EXPECT_THAT(seen.sounds, IsEmpty());

    GameStateManager::inst().EnterState(GameState::Main);
    // Drops what entering the hub itself played, so that only the two balance updates are heard.
    seen = {};
    // Gold falls and diamonds stay equal, so this push is silent. The next one raises both by 1
    // and accounts for both sounds.
    Push<S2CUpdatePlayerCoin>("gold: 5 diamond: 20");
    Push<S2CUpdatePlayerCoin>("gold: 6 diamond: 21");
    EXPECT_THAT(seen.sounds, ElementsAre("getxuezuan", "getjinbi"));
}

TEST_F(PlayerModel, TheOnlineGiftCountsDownAndMovesOnWhenClaimed) {
    // A running timer is not restarted by new data, so it is cleared first to let the account
    // below decide it.
    me().reTime = 0;
    SetAccount("loginInfo { dayOnlineTime: 700 }");
    // With 700 seconds online, gift 11, which needs 600, is already due and has no time left to
    // wait.
    EXPECT_EQ(std::pair(me().giftId, me().reTime), std::pair(11, 0));

    EXPECT_DOES(Push<S2CUpdateGiftInfo>("info { id: 11 state: 2 }"), Toast(208) + ", af iaa_gift_reward");
    EXPECT_EQ(me().giftId, 12);
    Wait(5);
    // Gift 12 needs 1800 seconds, so 1800 minus 700 leaves 1100, and five of those have passed.
    EXPECT_NEAR(me().reTime, 1095, 1);
    EXPECT_DOES(Push<S2CUpdateGiftInfo>("info { id: 1 state: 2 }"), Toast(208));
    EXPECT_NEAR(me().reTime, 1095, 1) << "a running timer is not restarted";

    // Claimed, though the account's online time, which the client never advances, has not reached it.
    Push<S2CUpdateGiftInfo>("info { id: 12 state: 2 }");
    EXPECT_EQ(me().getGiftCanGetId(), -1);
    EXPECT_EQ(std::pair(me().giftId, me().reTime), std::pair(0, 0));
}

TEST_F(PlayerModel, DailyRewardsCompareWholeDates) {
    const int64_t now = At(2024, 6, 12);
    // The dates are picked so that comparing a single part goes wrong: 31 May has a higher day but
    // is earlier, 31 December 2023 has a higher month and day but is earlier, and 1 January 2025
    // has a lower month and day but is later. The card's time is one second ahead, so it is still
    // valid.
    for (const auto& [last, due] : {std::pair{now - 60, false},
                                    {At(2024, 6, 11), true},
                                    {At(2024, 5, 31), true},
                                    {At(2023, 12, 31), true},
                                    {At(2024, 7, 1), false},
                                    {At(2025, 1, 1), false}}) {
        SetAccount(Format("signInInfo {{ signInTime: {0} }} monthCards {{ id: 1 time: {1} receivedTime: {0} }}", last,
                          now + 1));
        SetClock(now);
        EXPECT_EQ(me().CanSignIn(), due) << last;
        EXPECT_EQ(me().CanReceiveMonthCard(), due) << last;
    }

    // A card whose time equals the clock has already run out. The missing signInInfo counts as
    // never signed in, so signing in is allowed.
    SetAccount(Format("monthCards {{ id: 1 time: {0} }}", now));
    SetClock(now);
    EXPECT_TRUE(me().CanSignIn());
    EXPECT_FALSE(me().GetMonthCard(1));
    EXPECT_FALSE(me().CanReceiveMonthCard());
}

TEST_F(PlayerModel, DaysSinceTheFirstPurchaseCrossMonthsAndYears) {
    EXPECT_EQ(me().getFirstChargeDay(), 0);
    // The result stops at 4: from 10 February to 1 April 2024 is 51 days, and from 1 April 2023 to
    // the same date in 2024 is 366. The last case would give 0 if the year were ignored.
    for (const auto& [first, today, days] : {std::tuple{At(2024, 3, 30), At(2024, 3, 30), 0},
                                             {At(2024, 3, 30), At(2024, 4, 2), 3},
                                             {At(2023, 12, 31), At(2024, 1, 1), 1},
                                             {At(2024, 2, 10), At(2024, 4, 1), 4},
                                             {At(2023, 4, 1), At(2024, 4, 1), 4}}) {
        SetAccount(Format("generalGoods {{ time: {0} }}", first));
        SetClock(today);
        EXPECT_EQ(me().getFirstChargeDay(), days) << first;
    }
}

}  // namespace
