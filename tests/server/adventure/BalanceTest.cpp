// How hard the areas are, measured by seeded play: SensibleMove on the map and the opponents' policy in battle.
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/HeroConfig.h"
#include "tests/server/adventure/RunTest.h"

namespace {

// Plays whole runs and counts victories, to hold the areas between too easy and too hard. WinsRun
// opens the way to an area, enters it with the hero and lets PlayOn fight the battles; Train sets
// the hero's levels beforehand.
class RunBalance : public RunTest {
protected:
    void Train(int heroId, int level) {
        Arrange([=](Server::Session& session) {
            GrantHero(session, heroId);
            player::PlayerHero& hero = EditHero(session, heroId);
            hero.set_damagelevel(level);
            hero.set_healthlevel(level);
        });
    }
    void OpenArea(int areaId) {
        Arrange([=](Server::Session& session) {
            auto& areas = *session.Edit<stored::AdventureRecord>().mutable_areas();
            areas.Clear();
            // Marks the earlier areas as beaten up to their last level. For the first area the
            // loop does nothing and the list stays empty.
            for (int id = kFirstArea; id < areaId; ++id)
                Server::FindOrAddById(&areas, id).set_boss(AdvanAreaConfig::GetItem(id)->levelAmount);
        });
    }
    // Without a revive.
    bool WinsRun(int heroId, int areaId) {
        OpenArea(areaId);
        Enter(heroId, areaId);
        if (PlayOn(Battles::Fought).Has<adventure::S2CAdventureWin>()) return true;
        // Without isResume this declines the revive and ends the lost run, so that the next one
        // can be entered.
        Send<adventure::C2SAdventureResume>();
        return false;
    }
};

TEST_F(RunBalance, TheFirstAreaIsWonUntrainedWithAnyHero) {
    // A second run is played only if the first is lost.
    for (const auto& hero : HeroConfig::list())
        EXPECT_TRUE(WinsRun(hero->id, kFirstArea) || WinsRun(hero->id, kFirstArea)) << hero->name;
}

TEST_F(RunBalance, ALaterAreaNeedsTraining) {
    constexpr int kArea = 107, kRuns = 6;
    const auto winsAt = [&](int training) {
        int wins = 0;
        for (int heroId = kFirstHero; heroId < kFirstHero + kRuns; ++heroId) {
            Train(heroId, training);
            wins += WinsRun(heroId, kArea);
        }
        return wins;
    };
    EXPECT_LE(winsAt(1), 2);
    // At least 4 of 6.
    EXPECT_GE(winsAt(15), kRuns - 2);
}

}  // namespace
