// The fixed numbers that the tables, the messages and the screens share.
#pragma once

namespace GameConst {

// Plain enumerations: the tables and the messages carry these as ints.
enum CardType { Type1 = 201, Type2, Type3, Type4, Type5 };
enum CardProp { Prop101 = 101, Prop102, Prop103, Prop104, Prop105, Prop106, Prop107, Prop108, Prop109 };
enum CardRace { Race301 = 301, Race302, Race303, Race304, Race305 };

// The ids of CoinConfig.
namespace Coin {
enum Id : int { Gold = 101, Diamond = 102, RevivePotion = 105, ArenaTicket = 107, MercenaryCoin = 108 };
}

// The itemType of an ItemInfo, and the first field of a gift's reward.
namespace ItemType {
enum Id : int { Item = 1, Diamond, Gold, RevivePotion, MercenaryCoin, Pack = 1000 };
}

// The rewardtype of the dungeon's and the ladder's goods.
namespace RewardType {
enum Id : int { Gold = 1, Rune, Item, ArenaTicket, MercenaryCoin, RevivePotion, Mystery };
}

inline constexpr int kFirstHeroId = 101;
inline constexpr int kLastHeroId = 115;

// The guide id of a player who has finished the tutorial.
inline constexpr int kTutorialFinished = 99999;

}  // namespace GameConst
