/*
 * Checks the village's rules by sending requests, written as protobuf text, and then reading the
 * account and the pushed messages. A test puts its own rows into a table or reads the shipped
 * ones, sets balances, levels and items directly, and sends its requests on top of that. Gathering
 * and daily gifts are driven by moving the clock with PassTime.
 */
#include "game/tables/BuildingConfig.h"
#include "game/tables/BuildingId.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/HeroIncConfig.h"
#include "game/tables/XianjiConfig.h"
#include "server/battle/Battles.h"
#include "server/core/Events.h"
#include "server/village/Perks.h"
#include "tests/support/ServerTest.h"
#include "tests/support/ShippedTables.h"

using namespace Server;

namespace {

class VillageServer : public ServerTest {
protected:
    // Writes the level straight into the account, without a price. The gathering starts now from
    // an empty store, so earlier gold does not count.
    void SetLevel(int buildingId, int level) {
        Arrange([&](Session& session) {
            auto& building = FindOrAddById(session.Edit<player::PlayerInfo>().mutable_buildings(), buildingId);
            building.set_level(level);
            building.set_begintime(now);
            building.set_accumulategold(0);
        });
    }
    int Collect(int multiplier = 1) {
        const int before = Info().gold();
        Send<player::C2SReceiveGold>(Format("double: {0}", multiplier));
        return Info().gold() - before;
    }
    bool Owns(int heroId) { return FindById(Info().heroes(), heroId) != nullptr; }
};

TEST_F(VillageServer, ABuildingIsPaidTheOneWayThatIsOnOfferAndBringsItsHero) {
    // Area 101 is open from the start and area 105 is not.
    SetRows<BuildingConfig>({{.id = 101, .unlockLevel = 1, .hero1 = 103, .opencost = 70, .xuezuanLiji = 9},
                             {.id = 105, .unlockLevel = 1, .hero1 = 105, .opencost = 70, .xuezuanLiji = 9},
                             {.id = 106, .unlockLevel = 1, .hero1 = 107, .opencost = 30, .xuezuanOpen = 1}});
    // Building 101 costs its 70 gold, 105 the 9 diamonds of xuezuanLiji, and 106 its opencost of
    // 30, which xuezuanOpen turns into diamonds.
    const struct { int id, gold, diamonds; } cases[] = {{101, 70, 0}, {105, 0, 9}, {106, 0, 30}};
    for (const auto& [id, gold, diamonds] : cases) {
        SCOPED_TRACE(id);
        const std::string request = Format("buildingId: {0}", id);
        // One short in the right currency and rich in the other: 105 is tried with 8 diamonds and
        // 1000 gold, so the refusal shows that gold is not taken instead.
        SetBalance(Currency::Gold, gold ? gold - 1 : 1000);
        SetBalance(Currency::Diamond, diamonds ? diamonds - 1 : 1000);
        EXPECT_FALSE(Send<player::C2SUnlockBuilding>(request).Has<player::S2CUpdateBuilding>());

        SetBalance(Currency::Gold, 100);
        SetBalance(Currency::Diamond, 100);
        EXPECT_EQ(Send<player::C2SUnlockBuilding>(request).Last<player::S2CUpdateBuilding>().building().level(), 1);
        // After one payment 105 and 106 leave 91 and 70 diamonds, enough to pay again, so the
        // balances below would show a second charge.
        Send<player::C2SUnlockBuilding>(request);
        EXPECT_EQ(Info().gold(), 100 - gold);
        EXPECT_EQ(Info().diamond(), 100 - diamonds);
        EXPECT_TRUE(Owns(BuildingConfig::GetItem(id)->hero1));
    }
}

TEST_F(VillageServer, GoldGathersByWholeHoursAtTheRateOfEachLevelUpToTheStore) {
    // One price in buffCost makes two levels: 10 gold an hour with a store of 50, then 30 an hour
    // with a store of 100.
    SetRows<BuildingConfig>(
        {{.id = 101, .hero1 = 101, .buffCost = {5}, .goldGain = {10, 30}, .goldWarehouse = {50, 100}}});
    const auto collected = Record<GoldCollected>();
    EXPECT_EQ(Collect(), 10);
    EXPECT_EQ(Collect(), 0);

    // Of 1 hour 50 minutes only the full hour pays, 10 gold doubled to 20; the 50 minutes left
    // over become an hour with the next 10.
    PassTime(kHour + 50 * kMinute);
    EXPECT_EQ(Collect(2), 20);
    PassTime(10 * kMinute);
    EXPECT_EQ(Collect(1000), 10) << "the part of an hour counts on, and only 2 doubles";

    PassTime(2 * kHour);
    Send<player::C2SUpgradeBuilding>("buildingId: 101");
    PassTime(kHour);
    EXPECT_EQ(Collect(), 2 * 10 + 30);
    // Nine hours at 30 would be 270, but the store holds 100.
    PassTime(9 * kHour);
    EXPECT_EQ(Collect(), 100);
    PassTime(-3 * kHour);
    EXPECT_EQ(Collect(), 0);
    // There were seven collections, and the two that paid 0 raise no event.
    EXPECT_EQ(collected->size(), 5u);

    Send<player::C2SUpgradeBuilding>("buildingId: 101");
    EXPECT_TRUE(WasRefused()) << "past the last level";
}

TEST_F(VillageServer, ASecondHeroNeedsItsBuildingAndIsPaidOnce) {
    const auto tavern = BuildingConfig::GetItem(BuildingId::Tavern);
    // Three times the price leaves room for a wrong charge on the early request and on the
    // repeated one; a single payment leaves two.
    SetBalance(Currency::Gold, 3 * tavern->herocost);
    Send<player::C2SUnlockHero>("buildingId: 105");
    EXPECT_FALSE(Owns(tavern->hero2));

    SetLevel(BuildingId::Tavern, 1);
    const auto hero = Send<player::C2SUnlockHero>("buildingId: 105").Last<player::S2CUpdateHero>().hero();
    EXPECT_EQ(hero.id(), tavern->hero2);
    EXPECT_EQ(hero.runestone1(), kEmptyRuneSlot);
    Send<player::C2SUnlockHero>("buildingId: 105");
    EXPECT_EQ(Info().gold(), 2 * tavern->herocost);
}

TEST_F(VillageServer, EachSideOfTrainingHasItsOwnPriceAndStopsAtTheLastRowWhoseBonusCounts) {
    // A price stands on the row being left and its bonus on the row reached: 50 gold leads from
    // row 1 to a damage bonus of 0.1, and 2 items to a health bonus of 0.3.
    SetRows<HeroIncConfig>(
        {{.id = 1, .dmgItemneed = 50, .needtype1 = 1, .hpItemneed = 2, .needtype2 = 2},
         {.id = 2, .dmgItemneed = 3, .dmgInc = 0.1f, .needtype1 = 2, .hpItemneed = 1, .hpInc = 0.3f}});
    const auto row = HeroConfig::GetItem(101);
    SetBalance(Currency::Gold, 50);
    Arrange([&](Session& session) {
        GrantItem(session, row->dmgneed, 10);
        GrantItem(session, row->hpneed, 2);
    });
    Send<player::C2SUpgradeHero>("heroId: 101 dmgOrHealth: true");
    Send<player::C2SUpgradeHero>("heroId: 101");
    // The 10 damage items would cover the 3 that row 2 asks, so that refusal comes from the end of
    // the table and not from want of items.
    for (const bool isDamage : {true, false}) {
        Send<player::C2SUpgradeHero>(isDamage ? "heroId: 101 dmgOrHealth: true" : "heroId: 101");
        EXPECT_TRUE(WasRefused()) << "past the last row";
    }
    SetLevel(BuildingId::Observatory, 1);
    Send<player::C2SUpgradeHero>("heroId: 115");
    EXPECT_TRUE(WasRefused());
    Arrange([&](Session& session) {
        EXPECT_EQ(Balance(session, Currency::Gold), 0);
        EXPECT_EQ(ItemCount(session, row->dmgneed), 10);
        EXPECT_EQ(ItemCount(session, row->hpneed), 0);
        Fighter fighter = Fighter::Hero(101, 1);
        Outfit(fighter, session);
        EXPECT_FLOAT_EQ(fighter.dmgAdd, 0.1f + BuildingConfig::GetItem(BuildingId::Observatory)->var[0]);
        EXPECT_FLOAT_EQ(fighter.hpAdd, 0.3f);
    });
}

TEST_F(VillageServer, SecondaryEffectsBeginAtTheLevelThatTheirTextNames) {
    for (const int level : {1, 2, 3, 4}) {
        SCOPED_TRACE(level);
        for (const int id : {BuildingId::Bonfire, BuildingId::Tavern, BuildingId::Hideout, BuildingId::Academy})
            SetLevel(id, level);
        // Emptied at each level, so that the counts below are the gift of this one day and not a
        // running total.
        SetBalance(Currency::RevivePotion, 0);
        SetBalance(Currency::MercenaryCoin, 0);
        EXPECT_EQ(PassTime(kDay).Has<player::S2CUpdateItem>(), level >= 3);
        EXPECT_EQ(Info().employeecoin(), level >= 3 ? 5 : 0);
        EXPECT_EQ(Info().resurgencemedicine(), level >= 4 ? 1 : 0);
        Arrange([&](Session& session) {
            EXPECT_EQ(PerksOf(session).extraItemSlots, level >= 2 ? 1 : 0);
            EXPECT_EQ(PerksOf(session).extraEquipSlots, level >= 4 ? 1 : 0);
        });
    }
}

TEST_F(VillageServer, TheShippedBuildingsHouseEveryHeroAndAnnounceTheirOfferings) {
    for (const auto hero : HeroConfig::list()) EXPECT_TRUE(BuildingConfig::OfHero(hero->id)) << hero->id;
    for (const auto building : BuildingConfig::list()) {
        const size_t levels = building->buffCost.size() + 1;
        for (const size_t size :
             {building->var.size(), building->var2.size(), building->goldGain.size(), building->goldWarehouse.size()})
            EXPECT_EQ(size, levels) << building->id;
    }
    for (const auto& offering : XianjiConfig::Where([](const auto& row) { return row.building != 0; })) {
        const auto building = BuildingConfig::GetItem(offering->building);
        // Levels and effect numbers count from 1, the lists from 0. A 0 in either would become a
        // huge index, and at() would throw.
        const int extra = building->var2.at(offering->buildingLv - 1);
        EXPECT_THAT(building->upEffect2.at(extra - 1), testing::HasSubstr(offering->name));
    }
}

}  // namespace
