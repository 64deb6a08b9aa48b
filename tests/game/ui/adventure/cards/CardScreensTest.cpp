// The bag, and the screens on which a run gains, upgrades and loses cards.
#include <glm/geometric.hpp>

#include "game/tables/BuildingId.h"
#include "game/tables/CardConfig.h"
#include "game/tables/Text.h"
#include "game/tables/XianjiConfig.h"
#include "game/ui/adventure/awards/UIViewOfferingItem.h"
#include "platform/scene/Pointer.h"
#include "platform/ui/Label.h"
#include "server/adventure/CardOffers.h"
#include "tests/game/ui/adventure/RunScreenTest.h"

using namespace adventure;

namespace {

constexpr int kHealthPotion = 102001;

class RunCards : public RunScreenTest<GameTest> {
protected:
    // The tavern's level is stored before the run starts. The tavern test relies on it for its
    // discount.
    void SetUp() override {
        Launch();
        Arrange([](Server::Session& session) {
            auto& buildings = *session.Edit<player::PlayerInfo>().mutable_buildings();
            Server::FindOrAddById(&buildings, BuildingId::Tavern).set_level(3);
        });
        StartRun();
        DropMissions();
    }
    // The run's cards are expanded to one entry per copy before counting, so a card held twice
    // gives 2 and one not held gives 0.
    static int Copies(int cardId) { return std::ranges::count(Server::CopiesIn(Run().cardinfos()), cardId); }
};

TEST_F(RunCards, ACardsTypePicksItsSlotAndWhatFitsNoneGoesBack) {
    GiveCards({kIronSword, kBuckler, kBomb});
    Click("PanelAdventureMain/btnBag");
    Wait(0.2f);
    for (int cardId : {kIronSword, kBomb}) {
        // Both cards are dropped on the equipment list, yet the bomb ends up among the items: the
        // card's type decides, not the place of the drop. Step lets the server answer before the
        // next drag.
        Drag(CardIn("PanelCardBag/cardList", cardId), "PanelCardBag/equipList");
        Step();
    }
    EXPECT_EQ(TextOf("PanelCardBag/textEquip"), Text::Get(Text::BagEquipmentCount, 1, 1));
    EXPECT_EQ(TextOf("PanelCardBag/textItem"), Text::Get(Text::BagItemCount, 1, 2));

    // The two successful drags have sent messages. They are cleared so that the check after the
    // failed drags can ask for none at all.
    seen = {};
    const auto expectReturn = [&](Node& card, Vec2 to) {
        const Vec2 home = CenterOf(card);
        Drag(card, to);
        Wait(0.4f);
        EXPECT_NEAR(glm::distance(CenterOf(card), home), 0, 1) << card.path();
    };
    // Three reasons to return: the buckler finds the single equipment slot taken, the strike fits
    // no slot, and a sword already equipped does not fit among the items.
    expectReturn(CardIn("PanelCardBag/cardList", kBuckler), CenterOf("PanelCardBag/equipList"));
    expectReturn(CardIn("PanelCardBag/cardList", kStrike), CenterOf("PanelCardBag/itemList"));
    expectReturn(CardIn("PanelCardBag/equipList", kIronSword), CenterOf("PanelCardBag/itemList"));
    EXPECT_TRUE(seen.sent.empty());

    for (const auto& [list, cardId] : {std::pair{"equipList", kIronSword}, {"itemList", kBomb}}) {
        Drag(CardIn(Format("PanelCardBag/{0}", list), cardId), CenterOf(NodeAt("PanelCardBag/cardList").parent()[0]));
        Step();
        // One copy must remain: taking a card off neither loses it nor adds a second.
        EXPECT_EQ(Copies(cardId), 1);
    }
}

// The slots do not clip, so a slot's card is dragged within its own row, drawn above the other cards: the row keeps its
// shape meanwhile, and a card taken off lies where it was dropped until the bag shows the server's answer.
TEST_F(RunCards, ASlotCardTakenOffLiesWhereItWasDroppedAndTheRowKeepsItsShape) {
    GiveCards({kBomb, kHealthPotion});
    Change([](Server::Run& run) {
        for (int cardId : {kBomb, kHealthPotion}) Server::PutInSlot(run, cardId);
    });
    Click("PanelAdventureMain/btnBag");
    Wait(0.2f);
    Node& other = CardIn("PanelCardBag/itemList", kBomb);
    Node& taken = CardIn("PanelCardBag/itemList", kHealthPotion);
    const Vec2 otherAt = CenterOf(other), deck = CenterOf(NodeAt("PanelCardBag/cardList").parent()[0]);

    // With the answer held back, whatever the row and the card do until ResumeServer is the
    // client's own doing.
    PauseServer();
    Press(taken);
    const Vec2 grip = Pointer::inst().position();
    // Steps of a quarter add up to exactly 1 in floating point, so the loop includes the end of
    // the way. The moves start from the grip, the point where the pointer took hold of the card.
    for (float way = 0.25f; way <= 1; way += 0.25f) MoveTo(grip + (otherAt - grip) * way);
    Wait(0.5f);
    EXPECT_TRUE(Pointer::Hit(otherAt)->IsWithin(taken)) << "the dragged card is drawn above the one it passes";
    EXPECT_NEAR(glm::distance(CenterOf(other), otherAt), 0, 1) << "the row does not close up behind the card";
    for (float way = 0.25f; way <= 1; way += 0.25f) MoveTo(otherAt + (deck - otherAt) * way);
    Release();
    const Vec2 dropped = CenterOf(taken);
    Wait(1);
    // The request is already on its way although no answer has come, and during this second the
    // card has to stay where it was dropped.
    EXPECT_FALSE(seen.sent.Last<C2SEquipCard>().isequip());
    EXPECT_NEAR(glm::distance(CenterOf(taken), dropped), 0, 1) << "it does not glide back into its slot";
    EXPECT_NEAR(glm::distance(CenterOf(other), otherAt), 0, 1);

    ResumeServer();
    Step();
    EXPECT_EQ(ShownChildren("PanelCardBag/itemList"), 1);
    EXPECT_EQ(Copies(kHealthPotion), 1);
}

class RunBagOnAPhone : public RunCards {
protected:
    // The option is set in the constructor because SetUp already launches the game; setting it in
    // a test body would be too late.
    RunBagOnAPhone() { options.mobile = true; }
};

TEST_F(RunBagOnAPhone, ASwipeUpScrollsAFullDeckAndADragAcrossStillEquips) {
    GiveCards({kIronSword, kBuckler, kBomb, kBoomerang, 100003, 100008, 200009});
    Click("PanelAdventureMain/btnBag");
    Wait(0.2f);
    Drag(CardIn("PanelCardBag/cardList", kIronSword), "PanelCardBag/equipList");
    Step();
    EXPECT_EQ(Run().equips_size(), 1);

    Node& card = CardIn("PanelCardBag/cardList", kBuckler);
    const Vec2 from = CenterOf(card);
    // The drag goes 120 up and 10 across, so it must count as scrolling. The card then moves up
    // with its list, while its x stays within 1; a card that had been lifted would have followed
    // the pointer sideways.
    Drag(card, from + Vec2(10, 120));
    Wait(0.4f);
    EXPECT_GT(CenterOf(card).y, from.y + 60);
    EXPECT_NEAR(CenterOf(card).x, from.x, 1);
}

TEST_F(RunCards, AShopSellsWhatTheCoinsCoverAndASatchelClosesOnceEmptied) {
    SetRow({{CellId::Merchant}, {CellId::LostSatchel}});
    const CellCard offer = Run().cellinfos(0).cards(0);
    const int copies = Copies(offer.cardid());
    // One coin short of the price turns the label red and stops the purchase in the client, before
    // a message is sent. The exact price is enough further down.
    SetCoins(offer.price() - 1);
    Select(0);
    EXPECT_EQ(Get<Label>("PanelCardChoice/btnCost/textCost").color(), Color::red);
    Click("PanelCardChoice/btnCost");
    EXPECT_TRUE(SawToast(Text::NotEnoughAdventureCoins));
    EXPECT_FALSE(seen.sent.Has<C2SAdventureChooseCard>());

    SetCoins(offer.price());
    Click("PanelCardChoice/btnCost");
    Step();
    EXPECT_TRUE(SawToast(Text::PurchaseDone));
    EXPECT_EQ(Copies(offer.cardid()), copies + 1);
    // The shop stays open with the two cards that are left, unlike the satchel, which closes by
    // itself once its one card is taken.
    EXPECT_EQ(ShownChildren("PanelCardChoice/uiList"), 2);
    Click("PanelCardChoice/btnClose");

    Select(1);
    EXPECT_FALSE(IsShown("PanelCardChoice/btnCost"));
    Click("PanelCardChoice/btnPickUp");
    WaitUntilGone("PanelCardChoice");
    EXPECT_TRUE(SawToast(Text::CardTaken));
}

TEST_F(RunCards, TheBlacksmithUpgradesOnlyWhatHasAnUpgradeAndIsPaidFor) {
    GiveCards({kBoomerang});
    SetRow({{CellId::Blacksmith}});
    // The coins cover exactly one upgrade. The boomerang has none, so a click on it opens the
    // plain card info instead of the upgrade popup.
    SetCoins(Run().cellinfos(0).price());
    Select(0);
    Click(CardIn("PanelCardUpgrade", kBoomerang));
    EXPECT_FALSE(IsOpen("PanelCardInfoUpgrade"));
    Click("PanelCardInfo/btnClose");

    for (int attempt = 0; attempt < 2; ++attempt) {
        // This is checked at the start of both rounds, so it also proves that the first upgrade
        // was paid without complaint. The second round runs out of coins and sends nothing, which
        // leaves one message in total.
        EXPECT_FALSE(SawToast(Text::NotEnoughCoinsToUpgrade));
        Click(CardIn("PanelCardUpgrade", kStrike));
        Click("PanelCardInfoUpgrade/btnUpgrade");
        Step();
    }
    EXPECT_TRUE(SawToast(Text::NotEnoughCoinsToUpgrade));
    EXPECT_EQ(seen.sent.All<C2SAdventureUpgradeCard>().size(), 1u);
    EXPECT_EQ(Copies(CardConfig::GetItem(kStrike)->upgrade), 1);
}

TEST_F(RunCards, TheTavernComparesAndChargesTheDiscountedPriceThatItShows) {
    SetRow({{CellId::Tavern}});
    Change([](Server::Run& run) {
        // A price of 55 is shown as 39, which fits 70 per cent of it, 38.5, rounded up. With 38
        // coins the deletion is refused; with 39 it goes through and leaves 0, so the same number
        // is shown, compared and charged.
        run.info.mutable_cellinfos(0)->set_price(55);
        run.info.set_coin(38);
    });
    Select(0);
    EXPECT_EQ(TextOf("PanelCardDelete/purse/textCost"), "39");
    Click("PanelCardDelete/btnDelete");
    EXPECT_FALSE(seen.sent.Has<C2SAdventureDeleteCard>());

    SetCoins(39);
    EXPECT_EQ(Get<Label>("PanelCardDelete/purse/textCost").color(), Color::white);
    const int cards = ModelAdventure::inst().GetCardCount();
    Click("PanelCardDelete/btnDelete");
    Step();
    EXPECT_EQ(ModelAdventure::inst().GetCardCount(), cards - 1);
    EXPECT_EQ(Run().coin(), 0);
}

TEST_F(RunCards, AnOfferingSpendsOneAwardHoweverFastTheClicksAndTheNextAwardFollows) {
    Change(Server::OfferAward);
    Change(Server::OfferAward);
    // The pause keeps the first click unanswered when the second arrives. Of the two awards one
    // must be left, so the second click may not spend it.
    PauseServer();
    Click("PanelUpgradeAward/btnOffering");
    Click("PanelUpgradeAward/btnOffering");
    ResumeServer();
    WaitFor("PanelOffering");
    EXPECT_FALSE(IsOpen("PanelUpgradeAward"));
    EXPECT_TRUE(ReportedToBoth("act_sacrifice"));
    EXPECT_EQ(Run().upgradechoice_size(), 1);

    WaitFor("PanelOffering/finish");
    EXPECT_EQ(std::ranges::count(seen.sounds, "XianJiItem"), 18);
    // The highlighted node lies inside the drawn item, so searching its parents yields the row on
    // which the roulette stopped. The result text has to match that row.
    const auto& drawn = *NodeAt("PanelOffering/selectObj").GetInParents<UIViewOfferingItem>();
    EXPECT_EQ(TextOf("PanelOffering/textOffering"), Text::Get(Text::OfferingResult, drawn.cfg->effect));

    Click("PanelOffering/btnSure");
    const int cardId = Run().upgradechoice(0).cards(0), copies = Copies(cardId);
    Click("PanelUpgradeAward/btnPickUp");
    Step();
    EXPECT_EQ(Copies(cardId), copies + 1);
    EXPECT_FALSE(IsOpen("PanelUpgradeAward"));
}

// The server sends the run that the offering changed before the offering itself: the purse shows it at once.
TEST_F(RunCards, TheMapShowsTheRunsCoinsOnEveryUpdateAlsoWhileTheRouletteTurns) {
    Change(Server::OfferAward);
    const int coins = Run().coin();
    // A row with no building condition can be drawn in any run, so the roulette is able to stop on
    // it.
    const auto free = XianjiConfig::First([](const XianjiConfigItem& row) { return row.building <= 0; });
    // This repeats by hand what the server does for an offering: the award is gone, the count is
    // one higher and the coins have changed, all before the message that starts the roulette.
    Change([&](Server::Run& run) {
        run.info.clear_upgradechoice();
        run.info.set_offeringtimes(run.info.offeringtimes() + 1);
        run.info.set_coin(coins + 40);
    });
    EXPECT_EQ(TextOf("PanelAdventureMain/textCoin"), ToText(coins + 40));
    Push<S2CAdventureOffering>(Format("id: {0}", free->id));
    WaitFor("PanelOffering");
    Wait(1);
    EXPECT_FALSE(IsShown("PanelOffering/finish"));
    EXPECT_EQ(TextOf("PanelAdventureMain/textCoin"), ToText(coins + 40));
    WaitFor("PanelOffering/finish");
    Click("PanelOffering/btnSure");
    EXPECT_EQ(TextOf("PanelAdventureMain/textCoin"), ToText(coins + 40));
}

TEST_F(RunCards, AnOfferingThatIsRefusedLeavesTheCardsToTake) {
    Change(Server::OfferAward);
    // The contents are copied before they are replaced, since they have to be put back. With only
    // a locked row in the table the server has nothing to draw, and the award must survive the
    // attempt.
    const TableStore::Contents shipped = *XianjiConfig::store().contents();
    const auto locked = XianjiConfig::First([](const XianjiConfigItem& row) { return row.building > 101; });
    TableStore::Contents lockedOnly;
    lockedOnly.Add(locked->id, XianjiConfig::store().Find(locked->id));
    XianjiConfig::store().Replace(lockedOnly);
    Click("PanelUpgradeAward/btnOffering");
    Wait(0.5f);
    // The shipped table is restored before the checks, because the rest of the test and later ones
    // read the same store.
    XianjiConfig::store().Replace(shipped);
    EXPECT_FALSE(IsOpen("PanelOffering"));

    const int cardId = Run().upgradechoice(0).cards(0), copies = Copies(cardId);
    Click("PanelUpgradeAward/btnPickUp");
    Step();
    EXPECT_EQ(Copies(cardId), copies + 1);
    EXPECT_FALSE(IsOpen("PanelUpgradeAward"));
}

TEST_F(RunCards, ARouletteWithoutAResultCanBeClosedAndDoesNotFollowThePlayerHome) {
    Change(Server::OfferAward);
    const auto locked = XianjiConfig::First([](const XianjiConfigItem& row) { return row.building > 101; });
    // The pushed row needs a building that this player lacks, so the roulette has no item to stop
    // on. After five seconds there is still no result, and the close button has to be within
    // reach.
    Push<S2CAdventureOffering>(Format("id: {0}", locked->id));
    Wait(5);
    EXPECT_FALSE(IsShown("PanelOffering/finish"));
    EXPECT_TRUE(CanReach("PanelOffering/btnClose"));

    // The run is paused while the roulette is still open. On the main screen the award panel must
    // not appear.
    Push<S2CPauseAdventure>();
    WaitForState(GameState::Main);
    EXPECT_FALSE(IsOpen("PanelUpgradeAward"));
}

}  // namespace
