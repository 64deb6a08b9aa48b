// The one list of the server's features. Hooks of the same kind run in this order.
#include "server/core/Features.h"

namespace Server {

void RegisterAllFeatures(Features& features) {
// Declares the feature's `void Register<Name>(Features&)` and calls it.
#define FEATURE(Name)               \
    void Register##Name(Features&); \
    Register##Name(features)

    FEATURE(Profile);
    FEATURE(Buildings);
    FEATURE(Heroes);
    FEATURE(Perks);
    FEATURE(Battles);
    FEATURE(TestBench);
    FEATURE(Adventure);
    FEATURE(HeroGround);
    FEATURE(DungeonLevels);
    FEATURE(DungeonExchanges);
    FEATURE(DungeonSeasons);
    FEATURE(Ladder);
    FEATURE(Leaderboard);
    FEATURE(RuneBoxes);
    FEATURE(RuneStones);
    FEATURE(Mercenaries);
    FEATURE(Collection);
    FEATURE(Mail);
    FEATURE(Gifts);
    FEATURE(RedeemCodes);
    FEATURE(Shop);
    FEATURE(Miner);
    FEATURE(Bounties);
    FEATURE(Tallies);
    FEATURE(Quests);

#undef FEATURE
}

}  // namespace Server
