// Names for the cards, tokens, skills and card traits that the rules single out.
#pragma once

#include "game/tables/GameConst.h"

namespace CardKind {
constexpr auto Action = GameConst::Type1;
constexpr auto Equipment = GameConst::Type2;
constexpr auto Curse = GameConst::Type3;  // cannot be played
constexpr auto Item = GameConst::Type4;   // used up when played
constexpr auto Ally = GameConst::Type5;   // helps once a battle
}  // namespace CardKind

namespace Element {
constexpr auto Steel = GameConst::Prop101;
constexpr auto Fire = GameConst::Prop102;
constexpr auto Frost = GameConst::Prop103;
constexpr auto Venom = GameConst::Prop104;
constexpr auto Lightning = GameConst::Prop105;
constexpr auto Arcane = GameConst::Prop106;
constexpr auto Holy = GameConst::Prop107;
constexpr auto Shadow = GameConst::Prop108;
constexpr auto Nature = GameConst::Prop109;
}  // namespace Element

namespace Race {
constexpr auto Beast = GameConst::Race301;
}  // namespace Race

namespace TokenId {
enum : int {
    Stealth = 1012,
    Exhaustion = 1021,
    Silence = 1026,
    Burn = 1030,
    Souls = 1037,
    Chill = 1057,
    CoatedBlade = 1062,
    Clarity = 1093,
    Haste = 1101,
};
}  // namespace TokenId

namespace SkillId {
enum : int {
    LastRites = 1005,  // once a battle
    Transmute = 1040,  // asks for a hand card
};
}  // namespace SkillId

namespace CardId {
enum : int {
    // Equipment that changes costs.
    SwiftBoots = 100084,
    ArcaneQuiver = 100224,
    FocusCrystal = 100329,
    HeavyPlate = 100448,
    GiantsMaul = 100578,
    TrickSleeve = 100641,
    WorldAtlas = 100977,

    // Cards whose own cost moves.
    LastStand = 100071,
    BoneColossus = 100725,

    // Cards with a condition.
    EchoCast = 100054,
    Encore = 100066,
    Flurry = 100093,
    PhoenixRise = 100139,
    Combust = 100141,
    HexFeast = 100177,
    Ambush = 100207,
    Backstab = 100208,
    Assassinate = 100209,
    Adrenaline = 100220,
    Meditate = 100364,
    DeepTrance = 100365,
    Desperation = 100421,
    MagnumOpus = 100450,
    WarCry = 100481,
    Boomerang = 100494,
    Overcharge = 100500,
    SoulStorm = 100540,
    DawnPrayer = 100551,
    Twilight = 100553,
    Doomsday = 100585,
    EvenKeel = 100702,
    OddStagger = 100703,
    MirrorMatch = 100731,
    Execute = 100822,
    LuckyCharm = 100845,
    Shackles = 100847,
    HolyRelic = 100905,
    OpeningShot = 100920,
    Crescendo = 100971,

    // Cards that ask for a hand card.
    Duplicate = 100055,
    Triplicate = 100056,
    QuickHands = 100065,
    Whetstone = 100068,
    MasterHone = 100069,
    Enkindle = 100109,
    Corrupt = 100176,
    DarkBargain = 100180,
    SplitShot = 100181,
    Regroup = 100196,
    Rethink = 100197,
    Flourish = 100236,
    Overdraw = 100238,
    SicEm = 100305,
    PackCall = 100306,
    AlphaCall = 100307,
    Catalyst = 100509,
    HexBolt = 100520,
    Sacrifice = 100583,
    WildGrowth = 100758,
    Stormbeast = 100761,
    Keepsake = 100957,
    Barter = 100959,
    Haggle = 100960,
    Improvise = 100975,

    // The curse that Doomsday counts.
    Hex = 100183,
};
}  // namespace CardId
