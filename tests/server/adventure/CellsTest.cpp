// What can be done on the map: options, card services, awards and abilities.
#include "game/tables/ACardConfig.h"
#include "game/tables/AbilityConfig.h"
#include "game/tables/AdventureIds.h"
#include "game/tables/BuildingId.h"
#include "game/tables/CardConfig.h"
#include "game/tables/CardlockConfig.h"
#include "game/tables/HeroConfig.h"
#include "game/tables/XianjiConfig.h"
#include "platform/base/Format.h"
#include "protocol/battle.pb.h"
#include "server/adventure/AbilityAmountConfig.h"
#include "server/adventure/CardOffers.h"
#include "server/adventure/RunDeck.h"
#include "server/adventure/RunHero.h"
#include "server/battle/Battles.h"
#include "tests/server/adventure/RunTest.h"
#include "tests/support/ShippedTables.h"

using namespace adventure;

namespace {

// Sets up a run, lays the cell under test with Lay or LayMonster, sends the client's request and
// compares the run before and after. Change edits the run directly to give it coins, health or
// cards, while Build raises a village building and is called before Enter. Refusals are checked
// against the whole stored run, so a request that fails halfway would be noticed.
constexpr int kSlime = 1001;
constexpr int kGoblinChief = 2001;
constexpr int kStrike = 100001;
constexpr int kIronSword = 100019;
constexpr int kBomb = 102003;

class RunCells : public RunTest {
protected:
    // Compares the whole stored run and not only the answer: a refused request must leave no
    // trace, neither a coin spent nor a cell used. Since nothing changes, several refusals can
    // follow one another in a test.
    template <class Request>
    void ExpectRefused(const std::string& request) {
        const std::string before = Read<stored::Run>().DebugString();
        Send<Request>(request);
        EXPECT_TRUE(WasRefused()) << request;
        EXPECT_EQ(Read<stored::Run>().DebugString(), before) << request;
    }

    void EnterWith(int abilityId) {
        // Takes the first hero that has the ability, so the hero table must hold one for each
        // ability asked for.
        Enter(HeroConfig::First([=](const HeroConfigItem& hero) { return hero.abilltyID == abilityId; })->id);
    }

    void Build(int buildingId, int level) {
        Arrange([=](Server::Session& session) {
            Server::FindOrAddById(session.Edit<player::PlayerInfo>().mutable_buildings(), buildingId).set_level(level);
        });
    }
};

TEST_F(RunCells, EveryOptionOfEveryEventWorksAndNoneKills) {
    // The run without its map, so that using up or laying a cell does not count as a change of
    // what the player owns.
    const auto belongings = [this] {
        AdventureInfo run = Run();
        run.clear_cellinfos();
        return run.DebugString();
    };
    Enter();
    for (const auto& kind : ACardConfig::list()) {
        // Cells from Monster to WayHome are not events and are left out.
        if (kind->id >= CellId::Monster && kind->id <= CellId::WayHome) continue;
        for (int index = 0; index < std::ssize(kind->options); ++index) {
            SCOPED_TRACE(Format("{0}, option {1}", kind->name, kind->options[index]));
            Change([](Server::Run& run) {
                run.info.set_coin(100);
                // So little health that an option which hurts has to stop at 1. Coins and health
                // are set again for each option, so none suffers from the one before.
                run.hero().set_hp(2);
            });
            const std::string before = belongings();
            const int guid = Lay(kind->id);
            EXPECT_EQ(DoOption(guid, index).Last<S2CDoOption>().errorcode(), 0);
            EXPECT_GE(Hero().hp(), 1);
            EXPECT_LE(Hero().hp(), Hero().hpmax());
            const bool leaves = kind->options[index] == OptionId::MoveOn;
            // The cell stays only if it can be used more than once and the option was not to move
            // on.
            EXPECT_EQ(FindCell(guid).has_value(), kind->usetimes > 1 && !leaves);
            // Moving on must change nothing, and each other option must change something.
            EXPECT_EQ(belongings() == before, leaves);
        }
    }
}

TEST_F(RunCells, ARequestWithoutRightOrMeansChangesNothing) {
    Enter();
    // Too few coins for the services tried next, which are otherwise asked for properly.
    SetCoins(19);
    const int alchemist = Lay(CellId::Alchemist), smith = Lay(CellId::Blacksmith), tavern = Lay(CellId::Tavern);
    const int merchant = Lay(CellId::Merchant);
    const int offer = FindCell(merchant)->cards(0).guid();

    ExpectRefused<C2SDoOption>(Format("guid: {0}", alchemist));
    ExpectRefused<C2SDoOption>(Format("guid: {0}", Lay(CellId::Tailor)));
    ExpectRefused<C2SAdventureChooseCard>(Format("cellGuid: {0} cardGuid: {1}", merchant, offer));
    ExpectRefused<C2SAdventureUpgradeCard>(Format("cellGuid: {0} cardId: {1}", smith, kStrike));
    ExpectRefused<C2SAdventureDeleteCard>(Format("cellGuid: {0} cardId: {1}", tavern, kStrike));

    // With 500 coins the refusals from here on have another cause: an unknown cell or option, a
    // service asked of the wrong cell, a card the run does not have or cannot slot, an award that
    // is not waiting, or a revive without a defeat.
    SetCoins(500);
    ExpectRefused<C2SDoOption>("guid: 9999");
    ExpectRefused<C2SDoOption>(Format("guid: {0} optionIndex: 2", alchemist));
    ExpectRefused<C2SDoOption>(Format("guid: {0} optionIndex: -1", alchemist));
    ExpectRefused<C2SAdventureChooseCard>(Format("cellGuid: {0} cardGuid: {1}", smith, offer));
    ExpectRefused<C2SAdventureUpgradeCard>(Format("cellGuid: {0} cardId: {1}", tavern, kStrike));
    ExpectRefused<C2SAdventureUpgradeCard>(Format("cellGuid: {0} cardId: {1}", smith, kBomb));
    ExpectRefused<C2SAdventureDeleteCard>(Format("cellGuid: {0} cardId: {1}", merchant, kStrike));
    ExpectRefused<C2SAdventureUpgradeAward>(Format("cardId: {0}", kStrike));
    ExpectRefused<C2SAdventureOffering>("");
    ExpectRefused<C2SEquipCard>(Format("cardId: {0} isEquip: true", kStrike));
    ExpectRefused<C2SEquipCard>(Format("cardId: {0} isEquip: true", kBomb));
    ExpectRefused<C2SEquipCard>(Format("cardId: {0}", kBomb));
    ExpectRefused<C2SAdventureResume>("isResume: true");
}

TEST_F(RunCells, AnOfferIsTakenOnceAndASatchelGivesOneCard) {
    Enter();
    SetCoins(500);
    const int merchant = Lay(CellId::Merchant);
    const CellCard offer = FindCell(merchant)->cards(1);
    const int copies = CopiesInDeck(offer.cardid());
    const std::string request = Format("cellGuid: {0} cardGuid: {1}", merchant, offer.guid());
    Send<C2SAdventureChooseCard>(request);
    // The same request again finds the offer gone, so it must not charge or give the card twice.
    ExpectRefused<C2SAdventureChooseCard>(request);
    EXPECT_EQ(Run().coin(), 500 - offer.price());
    EXPECT_EQ(CopiesInDeck(offer.cardid()), copies + 1);
    // Three cards were on offer and one is sold.
    EXPECT_EQ(FindCell(merchant)->cards_size(), 2);

    const int satchel = Lay(CellId::LostSatchel);
    Send<C2SAdventureChooseCard>(Format("cellGuid: {0} cardGuid: {1}", satchel, FindCell(satchel)->cards(0).guid()));
    EXPECT_EQ(Run().coin(), 500 - offer.price());
    // The satchel's card is free, and taking it removes the whole cell.
    EXPECT_FALSE(FindCell(satchel));
}

TEST_F(RunCells, LockedCardsAreNotOffered) {
    Enter();
    Change([](Server::Run& run) {
        // Awards are drawn by chance, so 200 of them are gathered to make a locked card show up if
        // one could be offered.
        for (int count = 0; count < 200; ++count) OfferAward(run);
    });
    const AdventureInfo run = Run();
    for (const auto& lock : CardlockConfig::list())
        for (const UpgradeChoice& choice : run.upgradechoice())
            ASSERT_THAT(choice.cards(), testing::Not(testing::Contains(lock->cardId)));
}

TEST_F(RunCells, ARemovalCostsTheDiscountedPriceAndTheNextCostsMore) {
    Build(BuildingId::Tavern, 3);
    Enter();
    const int tavern = Lay(CellId::Tavern);
    // Fixes the price so that the discount can be worked out: 30% of 25 is 7.5, of which 7 counts,
    // and 25 - 7 = 18 is exactly what the player is given.
    Change([=](Server::Run& run) { run.cell(tavern).set_price(25); });
    SetCoins(18);
    const int copies = CopiesInDeck(kStrike);
    Send<C2SAdventureDeleteCard>(Format("cellGuid: {0} cardId: {1}", tavern, kStrike));
    EXPECT_EQ(Run().coin(), 0) << "25 less the whole part of 30%";
    EXPECT_EQ(CopiesInDeck(kStrike), copies - 1);
    // The cell keeps the price before the discount, and it is this one that rises.
    EXPECT_GT(FindCell(tavern)->price(), 25);
    EXPECT_EQ(FindCell(tavern)->usecount(), 1);
}

TEST_F(RunCells, SlottedCardsAreUpgradedInPlaceAndGoIntoBattle) {
    Enter();
    SetCoins(100);
    Change([](Server::Run& run) {
        // Two swords, so that one can be slotted while the other stays in the deck.
        for (int cardId : {kIronSword, kIronSword, kBomb}) GainCard(run, cardId);
    });
    Send<C2SEquipCard>(Format("cardId: {0} isEquip: true", kIronSword));
    Send<C2SEquipCard>(Format("cardId: {0} isEquip: true", kBomb));
    // A sword is still in the deck, but its slot is taken.
    ExpectRefused<C2SEquipCard>(Format("cardId: {0} isEquip: true", kIronSword));
    Send<C2SAdventureUpgradeCard>(Format("cellGuid: {0} cardId: {1}", Lay(CellId::Blacksmith), kIronSword));
    // The upgrade went to the slotted sword. The one in the deck is still there unchanged.
    EXPECT_EQ(CopiesInDeck(kIronSword), 1);

    const battle::BattlePlayer hero = DoOption(LayMonster(kSlime)).Last<battle::S2CEnterBattle>().info().players(0);
    ASSERT_EQ(hero.equips_size(), 1);
    EXPECT_EQ(hero.equips(0).cardid(), CardConfig::GetItem(kIronSword)->upgrade);
    ASSERT_EQ(hero.items_size(), 1);
    EXPECT_EQ(hero.items(0).cardid(), kBomb);
}

TEST_F(RunCells, AnOfferingSpendsAnAwardAndDrawsOnlyWhatTheVillageHasUnlocked) {
    Build(BuildingId::WitchCottage, 2);
    Enter();
    std::set<int> drawn, unlocked;
    // At the top level, so that no offering of experience brings an award of its own.
    Change([](Server::Run& run) {
        RaiseToLevel(run, Server::MaxHeroLevel(run.heroId()));
        // Raising the level may bring awards, which are cleared so that each offering below spends
        // just the one award given for it.
        run.info.clear_upgradechoice();
    });
    // Eighty draws make it very likely that each unlocked row comes up. Comparing the sets then
    // finds both a locked row drawn and an unlocked one left out.
    for (int count = 0; count < 80; ++count) {
        Change(Server::OfferAward);
        const Answers answers = Send<C2SAdventureOffering>();
        ASSERT_EQ(answers.Names().back(), "S2CAdventureOffering");
        drawn.insert(answers.Last<S2CAdventureOffering>().id());
    }
    // Rows without a building are open to everyone; of the rest, only those of the one building
    // raised above count.
    for (const auto& row : XianjiConfig::list())
        if (row->building == 0 || row->building == BuildingId::WitchCottage) unlocked.insert(row->id);
    EXPECT_EQ(drawn, unlocked);
    EXPECT_EQ(Run().upgradechoice_size(), 0);
}

TEST_F(RunCells, EachAbilityChangesTheRunAndThenRestsUntilEnoughVictories) {
    // Abilities that need a certain kind of cell. The others are aimed at a monster.
    const std::map<int, int> targets = {{AbilityId::Restock, CellId::Merchant},
                                        {AbilityId::Echo, CellId::Well},
                                        {AbilityId::Detour, CellId::Well},
                                        {AbilityId::Transmute, CellId::Well},
                                        {AbilityId::Haggle, CellId::Tavern}};
    for (const auto& ability : AbilityConfig::list()) {
        SCOPED_TRACE(ability->name);
        EnterWith(ability->id);
        ASSERT_EQ(Run().abilityinfo().ablilityid(), ability->id);
        EXPECT_EQ(Run().previewcells_size() > 0, ability->id == AbilityId::Foresight);
        Change([](Server::Run& run) { run.hero().set_hp(50); });
        const int target = targets.contains(ability->id) ? Lay(targets.at(ability->id)) : LayMonster(kSlime);
        const std::string request = Format("param1: {0}", target);

        if (ability->cold > 0) {
            // The copy is given the cooldown and use count that any use brings. If the stored run
            // still differs from it, the ability itself has done something.
            stored::Run before = Read<stored::Run>();
            before.mutable_info()->mutable_abilityinfo()->set_colddown(ability->cold);
            before.mutable_info()->mutable_advloginfo()->set_abilityusecount(1);
            Send<C2SUseAbility>(request);
            EXPECT_EQ(Run().abilityinfo().colddown(), ability->cold);
            EXPECT_NE(Read<stored::Run>().DebugString(), before.DebugString());
        }
        // An ability with a cooldown is now resting; one with none cannot be used by request at
        // all.
        ExpectRefused<C2SUseAbility>(request);
        // Each victory takes one off the cooldown, so as many fights as its length bring it to 0.
        for (int count = 0; count < ability->cold; ++count) Fight(LayMonster(kSlime));
        EXPECT_EQ(Run().abilityinfo().colddown(), 0);
        Send<C2SGiveUpAdventure>();
    }
}

TEST(AbilityTexts, NameTheAmountsThatTheServerUses) {
    for (const auto language : {Tables::kChinese, Tables::kEnglish}) {
        LoadShippedTables(language);
        // An empty table would let the loop pass without checking anything.
        ASSERT_GT(AbilityAmountConfig::Count(), 0);
        for (const auto& row : AbilityAmountConfig::list())
            EXPECT_THAT(AbilityConfig::GetItem(row->id)->desc, testing::HasSubstr(ToText(row->amount)));
    }
}

TEST_F(RunCells, NoAbilityTakesAwayTheBossOrTheWayOut) {
    for (int abilityId : {AbilityId::Echo, AbilityId::Transmute}) {
        EnterWith(abilityId);
        // A refused use starts no cooldown, so the second request is refused for its own target
        // and not because the ability is resting.
        ExpectRefused<C2SUseAbility>(Format("param1: {0}", LayMonster(kGoblinChief, true)));
        ExpectRefused<C2SUseAbility>(Format("param1: {0}", Lay(CellId::WayOnward)));
        Send<C2SGiveUpAdventure>();
    }
}

TEST_F(RunCells, AnAmbushedMonsterStartsWounded) {
    EnterWith(AbilityId::Ambush);
    const int guid = LayMonster(kSlime);
    Send<C2SUseAbility>(Format("param1: {0}", guid));
    const battle::BattlePlayer monster = DoOption(guid).Last<battle::S2CEnterBattle>().info().players(1);
    // The ambush takes 35% of the monster's health: of 20 it would have 13 left. The margin of 1
    // allows for rounding.
    EXPECT_NEAR(monster.hp(), 0.65 * monster.hpmax(), 1);
}

}  // namespace
