// The texts of the text table that shared code names, and the way to read any text.
#pragma once

#include <string>

#include "platform/base/Format.h"

namespace Text {

// The text in the loaded language; empty, after a log line, when it is missing.
std::string Get(int id);

// The text with its "{0}" places filled.
template <class... Values>
std::string Get(int id, const Values&... values) {
    return Format(Get(id), values...);
}

// The comment beside a format names its values. A prefix or suffix brings its own space: a no-break one, since the
// loader trims the ordinary kind.
enum Id {
    // Login and network
    LoginServer1 = 101,
    LoginServer2 = 102,
    LoginServerLocal = 103,
    LoginServerTest = 104,
    LoginServerMain = 536,
    SignInNotAuthenticated = 235,
    AccountSwitched = 312,  // user name
    NotConnected = 220,
    FrameTooShort = 221,

    // Prices
    CannotAfford = 204,  // mostly diamonds, but also the gold of a rune box
    NotEnoughGold = 217,
    NeedMoreGold = 210,  // hiring, mining and building upgrades
    ExchangeDone = 206,
    PurchaseDone = 218,

    // Adventure
    CannotLeaveRunInTutorial = 193,
    NoRevivePotion = 222,
    ScorePrefix = 223,
    NotEnoughCoinsToUpgrade = 231,
    BountyRunInProgress = 237,
    MissionFinished = 238,  // hero name
    ChooseMonsterCell = 250,
    ChooseEventCell = 251,
    ChooseCell = 252,
    ChooseSuitableCell = 253,
    ChooseShopCell = 254,
    NotEnoughAdventureCoins = 255,
    BagCardCount = 263,       // count
    BagEquipmentCount = 264,  // held, places
    BagItemCount = 265,       // held, places
    CardTaken = 266,
    MissionComplete = 275,
    OfferingResult = 277,  // the effect

    // Battle
    CannotSurrenderInTutorial = 194,
    TokenIsFeature = 248,
    TokenIsStatus = 249,
    DeckTitle = 256,
    GraveyardTitle = 257,
    FinishingBlow = 258,
    TestHeroUnknown = 259,
    TestMonsterUnknown = 260,
    TestDeckEmpty = 261,
    TestLevelOutOfRange = 262,
    DamageBonus = 296,         // whole percent
    HeroHealthBonus = 297,     // whole percent
    MonsterHealthBonus = 298,  // whole percent

    // Tips
    CooldownPrefix = 292,
    DifficultyEven = 293,
    DifficultyEasy = 294,
    DifficultyHard = 295,
    CostPrefix = 303,
    SkillCooldown = 304,  // turns

    // Dungeon and ladder
    NoMoreChallengePurchases = 195,
    NotEnoughDungeonExp = 197,
    NotEnoughDungeonDiamonds = 198,
    ChooseDungeonHero = 199,
    ChooseDungeonLevel = 200,
    NoChallengesLeft = 201,
    NotEnoughLadderCoins = 205,
    ChooseLadderHero = 207,
    RewardPeriod = 234,     // month, days in that month
    DaysLeft = 267,         // days
    DungeonLevel = 268,     // level
    HeroGroundCount = 269,  // saved heroes, capacity
    MysteryRewardTitle = 273,
    MysteryRewardTip = 274,

    // Heroes and mercenaries
    NotEnoughMercenaryCoins = 214,
    MercenaryAtTopLevel = 215,
    CannotTrain = 270,
    TrainingDamageBonus = 271,  // percent
    TrainingHealthBonus = 272,  // percent
    MercenaryLockTitle = 349,
    MercenaryNeedsBuildingPrefix = 350,
    MercenaryNeedsMercenaryPrefix = 351,
    MercenaryCostTip = 355,  // a title line and a body line

    // Runes
    NoRuneBox = 213,
    RuneNextLevel = 239,  // level
    AllHeroes = 240,
    RuneEffectAttack = 241,
    RuneEffectDefence = 242,
    RuneEffectUtility = 243,
    AllEffects = 245,
    RuneColor0 = 299,
    RuneColor1 = 300,
    RuneColor2 = 301,
    RuneColor3 = 302,
    RuneBoxStored = 331,

    // Village
    NoFreeMinerSlot = 209,
    BuildingAtTopLevel = 216,
    PerHourSuffix = 224,
    CapacityPrefix = 225,
    ConditionMet = 226,
    ConditionNotMet = 227,
    BuildingNeedsArea = 228,  // area name, ConditionMet or ConditionNotMet
    BuildingOpensWithDiamonds = 229,
    BuildingGoldUpgrade = 230,  // gold an hour now, at the next level
    GoldPerHourPrefix = 246,
    GoldCapacityPrefix = 247,
    NoGiftToClaim = 566,

    // Bounties
    BountyBlockedByRun = 219,
    BountyTierCondition = 286,  // count, tier name
    BountyTierLocked = 287,
    BountyHeroMissing = 288,
    BountyAlreadyFinished = 289,
    BountyCountdown = 290,  // hh:mm:ss
    BountyHero = 291,       // hero name

    // Gifts and the shop
    CodeInvalid = 202,
    CodeAlreadyUsed = 203,
    RewardReceived = 208,
    DaysSuffix = 276,
    SignInDay = 285,    // day
    SevenDayDay = 525,  // day
    Claimed = 527,
    SevenDayHero = 533,
    SevenDayMaterials = 534,  // count
    ShopDailyTitle = 278,
    ShopDailyTipMobile = 279,
    ShopDailyTipDesktop = 280,
    ShopResumeTitle = 281,
    ShopResumeTip = 282,
    ShopHeroOffer = 283,  // hero name
    ShopHeroOfferTip = 284,

    // Settings
    NameInvalid = 211,  // error 1
    NameTaken = 212,    // error 2
    VersionPrefix = 232,
    AccountCopied = 233,
    ConfirmLanguageSwitch = 568,
};

}  // namespace Text
