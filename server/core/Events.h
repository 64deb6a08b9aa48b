// What happens to a player, raised by the feature that makes it happen and counted by quests, achievements and the
// collection.
#pragma once

#include <cstdint>

namespace Server {

// Raised by the economy (server/core/Economy.h).
struct HeroUnlocked {
    int heroId = 0;
};

// Battles
enum class BattleKind { Adventure = 0, Dungeon = 1, Ladder = 2, Test = 999 };
struct MonsterKilled {
    int monsterId = 0;
    int heroId = 0;
    bool isBoss = false;
};

// Adventure runs
struct RunFinished {
    int areaId = 0;
    int heroId = 0;
    bool isBounty = false;
    bool won = false;
    int score = 0;
};
struct AreaCleared {
    int areaId = 0;
    int heroId = 0;
    bool firstTime = false;
};
// A monster's cell was laid on the map, or a first victory in an area revealed it. May be raised again.
struct MonsterMet {
    int monsterId = 0;
};
struct MissionFinished {
    int missionId = 0;
    int heroId = 0;
};
struct OfferingMade {
    int offeringId = 0;
};
// Also raised for the starting deck and for the new card of an upgrade.
struct CardObtained {
    int cardId = 0;
};
struct CardUpgraded {
    int cardId = 0;  // the new card
};
struct CardRemoved {
    int cardId = 0;
};

// The village
struct BuildingUnlocked {
    int buildingId = 0;
};
struct BuildingUpgraded {
    int buildingId = 0;
    int level = 0;
};
struct GoldCollected {
    int64_t amount = 0;
};
struct HeroTrained {
    int heroId = 0;
    bool isDamage = false;
    int level = 0;
};
struct SignedIn {};
struct OfferBought {};
struct BountyFinished {};
struct ChestMined {
    int boxId = 0;
};

// Runes and mercenaries
struct BoxOpened {
    int boxId = 0;
    int count = 1;
};
struct RuneMerged {
    int runeId = 0;
    int level = 0;
};
struct RuneEquipped {
    int runeId = 0;
    int heroId = 0;
};
struct MercenaryHired {
    int mercenaryId = 0;
};

// Campaigns
struct HeroKept {
    int heroId = 0;
};
struct DungeonLevelCleared {
    int level = 0;
};
struct LadderChallenged {
    bool won = false;
    int rank = 0;
};

}  // namespace Server
