/*
 * Walks through the village's screens and hands each one to Snap under a fixed name, once for each
 * language. A tour signs in either as a veteran, whose account is filled on the server beforehand,
 * or as a newcomer without a name. It then reaches its screens by clicks, or by opening them with
 * parameters, and closes a panel before using what lies beneath it.
 */
#include "game/tables/BuildingConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/MercenaryConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/ui/heroes/hero/HeroCallback.h"
#include "tests/support/ScreenTour.h"

namespace {

class VillageTour : public ScreenTour {
protected:
    // The account is arranged before signing in, so the client receives it complete with its first
    // load.
    void SignInAsVeteran() {
        Arrange([](Server::Session& session) {
            // Each pair is a building and its level. Building 105 is left out on purpose: the
            // Buildings tour needs one that still opens the unlock panel.
            for (const auto& [id, level] : {std::pair{101, 3}, {102, 2}, {103, 4}, {104, 1}, {107, 5}, {109, 1}}) {
                auto& building = Server::FindOrAddById(session.Edit<player::PlayerInfo>().mutable_buildings(), id);
                building.set_level(level);
                building.set_begintime(session.now() - 3 * Server::kHour);
                GrantHero(session, BuildingConfig::GetItem(id)->hero1);
            }
            // The rune is looked up by its properties, so the table may be reordered. It has to
            // fit hero 101, who wears it below.
            const auto rune = RuneConfig::First([](const auto& row) { return row.color == 1 && row.hero101 == 1; });
            const int guid = GrantRuneStone(session, rune->id);
            GrantItem(session, HeroConfig::GetItem(101)->hpneed, 2);
            player::PlayerHero& hero = EditHero(session, 101);
            // The slot takes the number of the granted stone, not the rune's id in the table.
            hero.set_runestone1(guid);
            hero.set_employee(MercenaryConfig::list()[0]->id);
            hero.set_damagelevel(7);
            hero.set_healthlevel(5);
        });
        SignInWith({.gold = 12480, .diamond = 360, .arenaTickets = 5, .heroes = {106}});
    }
};
IN_BOTH_LANGUAGES(VillageTour);

TEST_P(VillageTour, Hub) {
    SignInAsVeteran();
    Snap("PanelMain");
    Snap("PanelVillage1");
    Click("PanelMain/btnDown");
    Snap("PanelVillage2");
    Click("PanelMain/btnGold");
    Snap("PanelWatchgetGold");
    Click("PanelWatchgetGold/btnClose");
    Click("PanelMain/btnSetting");
    Snap("PanelGameSetting");
}

TEST_P(VillageTour, Newcomer) {
    SignInWith({.name = ""});
    Snap("PanelChangeName");
    Click("PanelChangeName/btnClose");
    Snap("PanelMain-new");
    Click("PanelMain/buttonAsk");
    for (int tab = 0; tab < 4; ++tab) {
        Click(Format("PanelAsk/tagList/[{0}]", tab));
        Wait(0.3f);
        // The first tab gives "PanelAsk" and "PanelAsk-1b", the second "PanelAsk-2a" and
        // "PanelAsk-2b", and so on up to the fourth.
        Snap(tab == 0 ? "PanelAsk" : Format("PanelAsk-{0}a", tab + 1));
        Click("PanelAsk/btnRight");
        Wait(0.3f);
        Snap(Format("PanelAsk-{0}b", tab + 1));
    }
}

TEST_P(VillageTour, Buildings) {
    SignInAsVeteran();
    Click("PanelVillage1/Building105");
    Snap("PanelBuildingUnlock");
    Click("PanelBuildingUnlock/btnClose");
    Click("PanelVillage1/Building103");
    Snap("PanelBuildingInfo-extras");
    Click("PanelBuildingInfo/btnClose");
    Click("PanelVillage1/Building101");
    Snap("PanelBuildingInfo");
    Click("PanelBuildingInfo/btnUpgrade");
    Snap("PanelBuildingUpgrade");
    Click("PanelBuildingUpgrade/btnClose");
    Click("PanelBuildingInfo/btnUnlockHero");
    // The pointer is parked in the corner, so that no control under it looks different in the
    // picture.
    MoveTo({0, 0});
    Snap("PanelHeroUnlock");
    Click("PanelHeroUnlock/btnGoldUnlock");
    WaitFor("PanelNewHero");
    Snap("PanelNewHero");
}

TEST_P(VillageTour, Heroes) {
    SignInAsVeteran();
    // The panels want a callback for the chosen hero, but these pictures need no choice.
    const HeroCallback ignore = [](int) {};
    Open("PanelHeroInfo", {0, ignore});
    MoveTo({0, 0});
    Snap("PanelHeroInfo");
    Click("PanelHeroInfo/btnDetail");
    Snap("PanelHeroDetail");
    Click("PanelHeroDetail/btnClose");
    Open("PanelHeroChoice", {ignore});
    Snap("PanelHeroChoice");
}

}  // namespace
