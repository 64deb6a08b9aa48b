/*
 * Checks the daily shop offers, the sale of gold for diamonds and the miner's jobs. BuyEverything
 * sends a whole round of purchases, including one for a hero that is not on offer, and the tests
 * judge it by what is left of the balance. Prices are mostly exact sums, so an extra or missing
 * payment shows at once.
 */
#include "game/tables/MinerConfig.h"
#include "protocol/miner.pb.h"
#include "protocol/shop.pb.h"
#include "tests/support/ServerTest.h"

namespace {

using namespace Server;

class Shop : public ServerTest {
protected:
    void BuyEverything() {
        Send<shop::C2SBuyShopItem>("heroId: 101");
        Send<shop::C2SBuyShopItem>("heroId: 102");
        Send<shop::C2SBuyShopItem>("heroId: 7");
        Send<shop::C2SBuyShopDaily>();
        Send<shop::C2SBuyShopResume>();
    }
    int ItemsOwned() {
        const player::PlayerInfo info = Info();
        int count = 0;
        for (const auto& stack : info.items()) count += stack.itemcount();
        return count;
    }
};

TEST_F(Shop, EachOfferIsSoldOnceADayForGold) {
    // A full round costs 4600, and the 299 on top must stay untouched.
    SetBalance(Currency::Gold, 4600 + 299);
    SetBalance(Currency::RevivePotion, 0);
    BuyEverything();
    EXPECT_EQ(Info().gold(), 299);
    EXPECT_EQ(Info().resurgencemedicine(), 10);
    EXPECT_EQ(ItemsOwned(), 4 + 4 + 30);

    // There is enough gold for another round, but the offers are sold out until the next day.
    SetBalance(Currency::Gold, 4600);
    BuyEverything();
    EXPECT_EQ(Info().gold(), 4600);
    PassTime(kDay);
    BuyEverything();
    EXPECT_EQ(Info().gold(), 0);
}

TEST_F(Shop, PhonesPayInDiamonds) {
    options.mobile = true;
    SetBalance(Currency::Gold, 9000);
    // The two heroes cost 30 diamonds each. The remaining 199 do not reach the daily offer, and
    // the gold must not be used instead.
    SetBalance(Currency::Diamond, 30 + 30 + 199);
    BuyEverything();
    EXPECT_EQ(Info().diamond(), 199);
    EXPECT_EQ(Info().gold(), 9000);
    EXPECT_EQ(Read<shop::ShopData>().lastdailytime(), 0) << "a refused offer is still for sale";
}

TEST_F(Shop, GoldIsSoldOnlyForWholeDiamonds) {
    SetBalance(Currency::Gold, 0);
    SetBalance(Currency::Diamond, 5);
    // Ten gold cost one diamond. 9 is too little for one, -100 is refused and 60 would need six of
    // the five diamonds. 19 is rounded down to 10 for one diamond, and 40 takes the other four,
    // which makes 50.
    for (const int gold : {9, -100, 60, 19, 40}) Send<player::C2SBuyGold>(Format("gold: {0}", gold));
    EXPECT_EQ(Info().gold(), 50);
    EXPECT_EQ(Info().diamond(), 0);
}

TEST_F(Shop, TheMinerWorksOneJobAndGivesItsChestOnce) {
    const auto job = MinerConfig::GetItem(102);
    SetBalance(Currency::Gold, 2 * job->cost);
    // Job 7 does not exist, 102 is taken, and 101 is refused because the miner is already busy.
    for (const char* request : {"id: 7", "id: 102", "id: 101"}) Send<miner::C2SSetMinerSlot>(request);
    EXPECT_EQ(Info().gold(), job->cost);

    EXPECT_EQ(Restart().Last<miner::S2CUpdateMinerData>().data().slots_size(), 1);
    EXPECT_TRUE(Send<miner::C2SReceiveMiner>("index: -1").empty());
    // Without an index the request means slot 0, the one job there is.
    EXPECT_EQ(Send<miner::C2SReceiveMiner>().Last<miner::S2CReceiveMiner>().boxid(), job->packid);
    EXPECT_TRUE(Send<miner::C2SReceiveMiner>().empty());
    EXPECT_EQ(FindById(Info().boxes(), job->packid)->count(), 1);
}

}  // namespace
