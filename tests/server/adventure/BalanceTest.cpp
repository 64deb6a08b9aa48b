// How hard the areas are, measured by seeded play: SensibleMove on the map and the opponents' policy in battle.
#include "game/tables/AdvanAreaConfig.h"
#include "game/tables/HeroConfig.h"
#include "server/battle/Battles.h"
#include "server/battle/Bout.h"
#include "tests/server/adventure/RunTest.h"

namespace {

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
            for (int id = kFirstArea; id < areaId; ++id)
                Server::FindOrAddById(&areas, id).set_boss(AdvanAreaConfig::GetItem(id)->levelAmount);
        });
    }
    // Without a revive.
    bool WinsRun(int heroId, int areaId) {
        OpenArea(areaId);
        Enter(heroId, areaId);
        if (PlayOn(Battles::Fought).Has<adventure::S2CAdventureWin>()) return true;
        Send<adventure::C2SAdventureResume>();
        return false;
    }
};

TEST_F(RunBalance, DISABLED_Survey) {
    struct {
        int turns = 0, cards = 0, fights = 0, taken = 0, level = 0, runs = 0;
    } t;
    AddFeature([&](Server::Features& f) {
        f.OnEvent<Server::Combat::BattleEnded>([&](Server::Session& s, const Server::Combat::BattleEnded& e) {
            t.turns += e.outcome.turns;
            t.cards += e.outcome.cardsPlayed.size();
            t.fights++;
            t.taken += e.outcome.damageTaken;
            if (s.Has<stored::Run>()) t.level += s.Read<stored::Run>().info().heroinfo().level();
        });
    });
    for (int hero = 101; hero <= 115; ++hero) {
        t = {};
        int wins = 0;
        for (int i = 0; i < 10; ++i) wins += WinsRun(hero, 101);
        printf("hero %d wins %d%% fights %.1f turns %.1f cards %.1f taken/fight %d\n", hero, wins * 10, t.fights / 10.,
               t.turns / 10., t.cards / 10., t.taken / t.fights);
        fflush(stdout);
    }
    for (int area = 101; area <= 112; ++area) {
        printf("area %d:", area);
        for (int training : {1, 8, 18}) {
            t = {};
            int wins = 0;
            for (int hero = 101; hero <= 115; ++hero) {
                Train(hero, training);
                for (int i = 0; i < 1; ++i) wins += WinsRun(hero, area);
            }
            printf("  T%d %3d%% (%.1f t/f, %.1f f)", training, wins * 100 / 15, 1. * t.turns / t.fights,
                   t.fights / 15.);
        }
        printf("\n");
        fflush(stdout);
    }
}

}  // namespace
