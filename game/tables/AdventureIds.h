// The cells, options and abilities that code treats specially, by their ids in ACardConfig, OptionsConfig and
// AbilityConfig.
#pragma once

inline constexpr int kFirstAreaId = 101;

namespace CellId {
enum Id {
    Merchant = 1001,
    DigCrew = 1002,
    Herbalist = 1003,
    LostSatchel = 1004,
    CursedChest = 1005,
    Tavern = 1006,
    Blacksmith = 1007,
    Well = 1009,
    HealingSpring = 1010,
    Monster = 1011,
    Boss = 1012,
    WayOnward = 1013,
    WayHome = 1014,
    Alchemist = 1015,
    Tailor = 1016,
    Tinker = 1018,
    Priest = 1020,
    TreasureChest = 1025,
};

constexpr bool IsShop(int id) { return id == Merchant || id == DigCrew || id == Herbalist; }
}  // namespace CellId

// ACardConfig.typewindows
namespace CellWindow {
enum Id { CardRemoval = 5, CardUpgrade = 6 };
}

// What a card's removal costs after the village's discount: the price that is shown is the price that is charged.
constexpr int RemovalPrice(int cellPrice, float discount) {
    return cellPrice - static_cast<int>(discount * static_cast<float>(cellPrice));
}

namespace OptionId {
enum Id {
    Fight = 201,
    Challenge = 202,
    MoveOn = 203,
    OpenChest = 204,
    BreakSeal = 205,
    BuyTonic = 206,
    Rest = 207,
    Practise = 208,
    Sip = 209,
    Bathe = 210,
    GoDeeper = 211,
    ReturnHome = 212,
    TouchRuneStone = 213,
    TuneCard = 214,
    SellScrap = 215,
    BeBlessed = 216,
    BeHealed = 217,
    BuyStrap = 218,
    SewPocket = 219,
    AbsorbCrystal = 220,
    RollBones = 221,
};
}

namespace AbilityId {
enum Id {
    SecondWind = 101,
    Study = 102,
    Restock = 103,
    Recovery = 104,  // works by itself, after each victory
    Scavenge = 105,
    Foresight = 106,  // only shows the coming cells
    Hone = 107,
    Toughen = 108,
    Inspiration = 109,
    Ambush = 110,
    Echo = 111,
    Detour = 112,
    Transmute = 113,
    BloodPact = 114,
    Haggle = 115,
};
}
