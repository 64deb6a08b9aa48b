// The names under which the analytics services know what is done with each building.
#pragma once

struct BuildingEvents {
    // Empty names for a building that has none; they are reported all the same.
    static BuildingEvents Of(int buildingId);

    const char* click = "";
    const char* upgrade = "";
    const char* unlockForGold = "";
    const char* unlockForDiamonds = "";
};
