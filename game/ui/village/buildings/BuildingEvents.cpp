#include "game/ui/village/buildings/BuildingEvents.h"

#include "game/tables/BuildingId.h"

BuildingEvents BuildingEvents::Of(int buildingId) {
    switch (buildingId) {
        case BuildingId::WitchCottage:
            return {"act_click_witchhouse", "act_upgrade_witchhouse", "act_click_witchhouse", "act_click_witchhouse"};
        case BuildingId::Greenhouse:
            return {"act_click_greenhouse", "act_upgrade_greenhouse", "act_build_greenhouse", "act_buy_greenhouse"};
        case BuildingId::Bonfire:
            return {"act_click_bonfire", "act_upgrade_bonfire", "act_build_bonfire", "act_buy_bonfire"};
        case BuildingId::Chapel:
            return {"act_click_church", "act_upgrade_church", "act_build_church", "act_buy_church"};
        case BuildingId::Tavern:
            return {"act_click_tavern", "act_upgrade_tarvern", "act_build_tavern", "act_buy_tavern"};
        case BuildingId::JungleLodge:
            return {"act_click_junglehouse", "act_upgrade_junglehouse", "act_buy_junglehouse", "act_buy_junglehouse"};
        case BuildingId::Hideout: return {"act_click_secret", "act_upgrade_secret", "act_buy_secret", "act_buy_secret"};
        case BuildingId::Academy:
            return {"act_click_academy", "act_upgrade_academy", "act_buy_academy", "act_buy_academy"};
        default: return {};
    }
}
