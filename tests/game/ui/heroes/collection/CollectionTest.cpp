/*
 * Plays the collection screen's three tabs, monsters, cards and locked cards, from the player's
 * side against the test server. A test prepares the server's state through Arrange or Push, signs
 * in, opens the screen and then reads back texts, shown nodes and sprites by path. Expected values
 * come from the config tables, so the paging tests hold for any table length that fills the pages
 * they visit. Card pages turn with a delay, which is why those tests wait where the monster tests
 * check at once. The closing ScreenTour case takes the pictures.
 */
#include "game/tables/CardConfig.h"
#include "game/tables/CardlockConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/ui/heroes/collection/PanelCollection.h"
#include "platform/ui/Image.h"
#include "protocol/collection.pb.h"
#include "protocol/mission.pb.h"
#include "server/core/Events.h"
#include "tests/support/ScreenTour.h"

namespace {

constexpr int kWitch = 101;

class Collection : public GameTest {
protected:
    static bool IsMarked(const std::string& item) { return IsShown(item + "/selectedObj"); }
    // The braces are the panel's open arguments: first the tab, cast to int, then the hero whose
    // locked cards are listed.
    void OpenLockedCardsOf(int heroId) { Open("PanelCollection", {int{PanelCollection::kLockedCards}, heroId}); }
};

// One met monster is set beside an unmet one on the same page. The unmet one still opens in the
// detail view, but with "?" for health, no cards and its picture tinted black.
TEST_F(Collection, OnlyAMonsterThatWasMetShowsItsStrength) {
    SignIn();
    const auto met = MonsterConfig::list()[1];
    Arrange([&](Server::Session& session) { session.Raise(Server::MonsterMet{met->id}); });
    Click("PanelMain/btnCollection");
    // Integer division on both sides of the fraction: one monster met out of 40 gives 100 / 40 =
    // 2, shown as "2%".
    EXPECT_EQ(TextOf("textDiscover"), Format("{0}%", 100 / MonsterConfig::Count()));

    Click("monster[1]");
    EXPECT_EQ(TextOf("viewMonster/textHp"), std::to_string(met->baseHP));
    EXPECT_GT(ShownChildren("viewMonster/cardList"), 0);
    Click("monster[0]");
    EXPECT_EQ(TextOf("viewMonster/textHp"), "?");
    EXPECT_EQ(ShownChildren("viewMonster/cardList"), 0);
    EXPECT_EQ(Get<Image>("viewMonster/detail/anim").color(), Color::black);

    // The same slot shows another monster after the turn, so the mark has to go; it comes back
    // with the page because the selection belongs to the monster, not to the slot.
    Click("viewMonster/btnRight");
    EXPECT_FALSE(IsMarked("monster[0]"));
    Click("viewMonster/btnLeft");
    EXPECT_TRUE(IsMarked("monster[0]"));
}

TEST_F(Collection, EveryMonsterIsOnSomePage) {
    SignIn();
    Open("PanelCollection");
    // Adds up the items shown from the current page to the last. The first page is counted before
    // the loop, and a grey right button ends it, so a single page is counted once.
    const auto leafThrough = [&] {
        size_t shown = ShownChildren("monsterList");
        while (!NodeAt("viewMonster/btnRight").grey()) {
            Click("viewMonster/btnRight");
            shown += ShownChildren("monsterList");
        }
        return shown;
    };
    EXPECT_EQ(leafThrough(), MonsterConfig::list().size());
    // The first pass ended on the last page. The toggle has to go back to the first page of
    // bosses, or the second count would miss the earlier ones.
    Click("viewMonster/toggle");
    EXPECT_EQ(leafThrough(), MonsterConfig::Where([](auto& monster) { return monster.isBoss == 1; }).size());
}

TEST_F(Collection, ThePicturesOfPagesLeftBehindAreFreed) {
    Arrange([](Server::Session& session) { session.Raise(Server::CardObtained{CardConfig::list()[4]->id}); });
    SignIn();
    Open("PanelCollection");
    // A weak pointer watches the sprite without keeping it alive, so it expires as soon as the
    // last image or cache lets go. A shared pointer here would make the test fail by itself.
    const std::weak_ptr<const Sprite> monster = Get<Image>("monster[0]/anim").sprite();
    Click("viewMonster/btnRight");
    Click("viewMonster/btnRight");
    // Checked after two turns, so the test makes no demand about the page that was left just
    // before.
    EXPECT_TRUE(monster.expired());

    Click("tabCards");
    WaitFor("viewCard/card[4]/item");
    const std::weak_ptr<const Sprite> card = Get<Image>("viewCard/card[4]/icon").sprite();
    // With 18 cards to a page, index 18 + 4 lands in the same slot 4 on the second page, so that
    // slot has an obtained card to show after the turn.
    Arrange([](Server::Session& session) { session.Raise(Server::CardObtained{CardConfig::list()[18 + 4]->id}); });
    // Proves that the sprite was still alive before the turn. Had it expired already, the wait
    // below would pass without showing anything.
    ASSERT_FALSE(card.expired());
    Click("viewCard/btnRight");
    WaitUntil([&] { return card.expired(); });
}

TEST_F(Collection, ACardPageChangesOnceItHasTurned) {
    Arrange([](Server::Session& session) { session.Raise(Server::CardObtained{CardConfig::list()[18]->id}); });
    SignIn();
    Open("PanelCollection");
    Click("tabCards");
    WaitFor("viewCard/card[0]/lockObj");

    Click("viewCard/btnRight");
    // Right after the click the old page must still be there; the number changes only once the
    // turn has run, which 0.3 seconds covers.
    EXPECT_THAT(TextOf("viewCard/textPage"), testing::StartsWith("1/"));
    Wait(0.3f);
    // Adding 17 before dividing rounds up to whole pages: 36 cards give 53 / 18 = 2, and 37 give
    // 54 / 18 = 3.
    EXPECT_EQ(TextOf("viewCard/textPage"), Format("2/{0}", (CardConfig::Count() + 17) / 18));
    Click("viewCard/card[0]");
    EXPECT_EQ(TextOf("PanelCardInfo/textName"), CardConfig::list()[18]->name);
}

TEST_F(Collection, ALockedCardShowsItsProgressAndTheHeroFilterLetsGo) {
    SignIn();
    // Progress reaches the client as a server message in protobuf text form. The count of 3 is
    // what the lock text shows as "3/5".
    Push<mission::S2CMissionData>("data { heroMissions { heroId: 101 count: 3 } }");
    OpenLockedCardsOf(kWitch);
    EXPECT_EQ(ShownChildren("viewLockedCard/cardList"), 2);
    EXPECT_EQ(TextOf("viewLockedCard/card[0]/textLock"), "3/5");

    // The count now meets the 5 that the first card asks for, so its lock must be gone below while
    // the second card keeps its own.
    Push<mission::S2CUpdateHeroMission>("heroMission { heroId: 101 count: 5 }");
    Click("toggleSearch");
    Click("searchList/[0]");
    // Picking the first entry of the search list lifts the hero filter: the list grows from the
    // Witch's 2 cards to 18.
    EXPECT_EQ(ShownChildren("viewLockedCard/cardList"), 18);
    EXPECT_FALSE(IsShown("viewLockedCard/card[0]/locked"));
    EXPECT_TRUE(IsShown("viewLockedCard/card[1]/locked"));
}

TEST_F(Collection, ALockedCardIsBoughtForDiamondsOnAPhone) {
    // Set before signing in, so that the whole session runs as on a phone.
    options.mobile = true;
    SignInWith({.diamond = 1000});
    OpenLockedCardsOf(kWitch);
    Click("viewLockedCard/card[0]");
    EXPECT_EQ(TextOf("PanelCardInfo/textLockInfo"), "Complete 5 missions as the Witch");
    Click("PanelCardInfo/btnUnlock");
    // The purchase takes two presses, one in the card's panel and this one after it. The lock
    // disappears only some time later, hence the wait.
    Click("btnUnlcok");
    WaitUntilGone("viewLockedCard/card[0]/locked");
}

TEST_P(ScreenTour, Collection) {
    Arrange([](Server::Session& session) {
        // The remainders leave gaps on purpose: a monster with id 6 stays unmet and a card with id
        // 10 stays locked, so known and unknown entries appear side by side in the pictures.
        for (const auto monster : MonsterConfig::list())
            if (monster->id % 3 != 0) session.Raise(Server::MonsterMet{monster->id});
        for (const auto card : CardConfig::list())
            if (card->id % 5 != 0) session.Raise(Server::CardObtained{card->id});
        // Unlocks one card directly in the stored collection, without a mission or a purchase, so
        // the locked tab has an opened card too.
        session.Edit<collection::CollectionData>().add_unlockcardids(CardlockConfig::list()[2]->cardId);
    });
    SignIn();
    Click("PanelMain/btnCollection");
    Click("monster[1]");
    Snap("PanelCollection-unknown");
    Click("viewMonster/toggle");
    Click("viewMonster/btnRight");
    Click("monster[4]");
    Snap("PanelCollection");
    Click("tabCards");
    Snap("PanelCollection-cards");
    Click("tabLocked");
    Click("toggleSearch");
    Snap("PanelCollection-locked");
}

}  // namespace
