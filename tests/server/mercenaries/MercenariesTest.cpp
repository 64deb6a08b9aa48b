/*
 * Checks hiring, training and assigning mercenaries against the shipped table. Costs and
 * requirements are read from MercenaryConfig, so the tests follow changes to its numbers. Refused
 * requests are mixed with good ones, and the balance at the end shows that they cost nothing.
 */
#include "game/tables/MercenaryConfig.h"
#include "platform/base/Format.h"
#include "tests/support/ServerTest.h"

using namespace player;
using Server::Currency;

namespace {

using ServerMercenaries = ServerTest;

TEST_F(ServerMercenaries, HiringNeedsTheBuildingThePredecessorAndTheGold) {
    const auto hires = [&](int id) { return Send<C2SUnlockEmployee>(Format("id: {0}", id)).Has<S2CUpdateEmployee>(); };
    const auto pyromancer = MercenaryConfig::GetItem(105);
    // One gold short of both hires: the predecessor can be paid, after which the pyromancer is
    // refused for a single missing coin.
    const int price = MercenaryConfig::GetItem(pyromancer->mercenaryNeed)->goldcost + pyromancer->goldcost;
    SetBalance(Currency::Gold, price - 1);
    EXPECT_FALSE(hires(103));
    Arrange([&](Server::Session& session) {
        Server::FindOrAddById(session.Edit<PlayerInfo>().mutable_buildings(), pyromancer->buildingNeed).set_level(1);
    });
    // The building now stands, so it is the missing predecessor that prevents this hire.
    EXPECT_FALSE(hires(pyromancer->id));
    EXPECT_TRUE(hires(pyromancer->mercenaryNeed));
    EXPECT_FALSE(hires(pyromancer->mercenaryNeed));
    EXPECT_FALSE(hires(pyromancer->id));
    SetBalance(Currency::Gold, pyromancer->goldcost);
    EXPECT_TRUE(hires(pyromancer->id));
    EXPECT_EQ(Info().gold(), 0);
}

TEST_F(ServerMercenaries, OnlyTheHiredAreTrainedAndAssigned) {
    const auto squire = MercenaryConfig::GetItem(101);
    SetBalance(Currency::MercenaryCoin, 1000);
    EXPECT_TRUE(Send<C2SUpgradeEmployee>("id: 101").empty());
    EXPECT_TRUE(Send<C2SEquipEmployee>("heroId: 101 employeeId: 101").empty());

    Send<C2SUnlockEmployee>("id: 101");
    for (int tries = 0; tries < 10; ++tries) Send<C2SUpgradeEmployee>("id: 101");
    // Hiring gives the first level, so a table of n cards allows n - 1 paid upgrades. The tries
    // beyond that must cost nothing.
    EXPECT_EQ(Info().employees(0).level(), std::ssize(squire->card));
    EXPECT_EQ(Info().employeecoin(), 1000 - (std::ssize(squire->card) - 1) * squire->upgradeCost);
    EXPECT_EQ(Send<C2SEquipEmployee>("heroId: 101 employeeId: 101").Last<S2CUpdateHero>().hero().employee(), 101);
    // Leaving out the mercenary's id sends 0, which takes the present one off the hero.
    EXPECT_EQ(Send<C2SEquipEmployee>("heroId: 101").Last<S2CUpdateHero>().hero().employee(), 0);
}

}  // namespace
