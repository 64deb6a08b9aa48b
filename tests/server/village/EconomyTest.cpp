// Whether the village's prices suit what runs pay, measured by seeded play from a new account.
#include "game/tables/BuildingId.h"
#include "platform/base/Format.h"
#include "protocol/mail.pb.h"
#include "tests/server/adventure/RunTest.h"

namespace {

class VillageEconomy : public RunTest {
protected:
    // Each in the furthest area that is open.
    void PlayRuns(int count) {
        for (int run = 0; run < count; ++run) {
            Enter(kFirstHero, _area);
            if (PlayOn(Battles::Fought).Has<adventure::S2CAdventureWin>())
                ++_area;
            else
                Send<adventure::C2SAdventureResume>();
        }
        // An area's first victory pays by letter.
        Send<mail::C2SMailReceiveAll>();
    }
    // The welcome letter is opened and its gold taken back, so that only what play earns is spent.
    void RefuseTheWelcome() {
        const int gold = Info().gold();
        Send<mail::C2SMailReceiveAll>();
        SetBalance(Server::Currency::Gold, gold);
    }
    template <class Request>
    bool Buys(const std::string& fields) {
        Send<Request>(fields);
        return !WasRefused();
    }
    bool Builds(int buildingId) { return Buys<player::C2SUnlockBuilding>(Format("buildingId: {0}", buildingId)); }
    bool TrainsBothSides() {
        return Buys<player::C2SUpgradeHero>(Format("heroId: {0} dmgOrHealth: true", kFirstHero)) &&
               Buys<player::C2SUpgradeHero>(Format("heroId: {0} dmgOrHealth: false", kFirstHero));
    }

private:
    int _area = kFirstArea;
};

TEST_F(VillageEconomy, TheFirstHourBuysTheFirstBuildingsWithoutAnyGift) {
    SignIn();
    RefuseTheWelcome();
    const int diamonds = Info().diamond();
    EXPECT_TRUE(TrainsBothSides());

    PlayRuns(2);
    EXPECT_TRUE(Builds(BuildingId::Greenhouse));
    EXPECT_TRUE(Buys<player::C2SUpgradeBuilding>(Format("buildingId: {0}", BuildingId::WitchCottage)));
    EXPECT_TRUE(TrainsBothSides());

    PlayRuns(3);
    EXPECT_TRUE(Builds(BuildingId::Bonfire));
    EXPECT_TRUE(Buys<player::C2SUnlockHero>(Format("buildingId: {0}", BuildingId::WitchCottage)));
    EXPECT_EQ(Info().diamond(), diamonds);
}

}  // namespace
