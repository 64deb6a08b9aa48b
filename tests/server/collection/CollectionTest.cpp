/*
 * Checks what enters the collection: monsters and cards found in play, and cards unlocked by
 * training or bought. Finds are raised as events inside the session, while upgrades and purchases
 * are sent as requests.
 */
#include "game/tables/CardlockConfig.h"
#include "protocol/collection.pb.h"
#include "server/core/Events.h"
#include "tests/support/ServerTest.h"

using namespace collection;
using testing::ElementsAre;

namespace {

using ServerCollection = ServerTest;

TEST_F(ServerCollection, EachFindIsAnnouncedOnceAndKept) {
    const Answers answers = Arrange([](Server::Session& session) {
        // Meeting and killing the same monster is one find, a repeated card is one find, and the
        // id 0 is none, so five events give two announcements.
        session.Raise(Server::MonsterMet{1001});
        session.Raise(Server::MonsterKilled{1001});
        session.Raise(Server::MonsterKilled{0});
        session.Raise(Server::CardObtained{100001});
        session.Raise(Server::CardObtained{100001});
    });
    EXPECT_EQ(answers.All<S2CCollectionAddMonster>().size(), 1u);
    EXPECT_EQ(answers.All<S2CCollectionAddCard>().size(), 1u);

    // Read after a restart, so the finds must have been saved and not just held in memory.
    const CollectionData kept = Restart().Last<S2CCollectionData>().data();
    EXPECT_THAT(kept.monsterids(), ElementsAre(1001));
    EXPECT_THAT(kept.cardids(), ElementsAre(100001));
}

TEST_F(ServerCollection, ACardIsUnlockedByItsConditionOrOnceForDiamonds) {
    const auto byTraining = CardlockConfig::First([](auto& lock) { return lock.hero == 101 && lock.heroHplevel > 0; });
    SetBalance(Server::Currency::Gold, 100'000);
    // Starts at 2 because the first upgrade leads there; the unlock must come at the level the
    // lock names, neither earlier nor later.
    for (int level = 2; level <= byTraining->heroHplevel; ++level)
        EXPECT_EQ(Send<player::C2SUpgradeHero>("heroId: 101").Has<S2CCollectionAddUnlockCard>(),
                  level == byTraining->heroHplevel);

    const auto bought = CardlockConfig::GetItem(1);
    // One diamond short must buy nothing.
    SetBalance(Server::Currency::Diamond, bought->unlockneed - 1);
    EXPECT_TRUE(Send<C2SCollectionUnlockCard>("id: 1").empty());
    // Enough for two purchases, so a second charge would show: one price must be left after both
    // requests.
    SetBalance(Server::Currency::Diamond, 2 * bought->unlockneed);
    Send<C2SCollectionUnlockCard>("id: 1");
    Send<C2SCollectionUnlockCard>("id: 1");
    EXPECT_EQ(Info().diamond(), bought->unlockneed);
    EXPECT_THAT(Read<CollectionData>().unlockcardids(), ElementsAre(byTraining->cardId, bought->cardId));
}

}  // namespace
