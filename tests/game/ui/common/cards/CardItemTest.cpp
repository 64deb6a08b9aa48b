/*
 * Checks what a card's face shows and how it answers clicks, held fingers and drags, including the
 * popups it opens. Most of the tests start from ShowCard, which enters the account, swaps the card
 * tables for a few rows of its own, pauses the server and returns one card on a bare stage. They
 * then set the card's flags and callbacks, act with the pointer and look at the screen, at the ids
 * gathered in called or at the messages sent. A test for phones sets options.mobile before that,
 * because entering the account starts from the options.
 */
#include "game/ui/common/cards/CardItem.h"

#include "game/core/GameManager.h"
#include "game/models/ModelGuide.h"
#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/Text.h"
#include "game/tables/TutorialConfig.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/collection.pb.h"
#include "tests/game/ui/common/OnBareStage.h"
#include "tests/support/ShippedTables.h"

using testing::ElementsAre;

namespace {

constexpr int kBasic = 1, kUpgraded = 2;

class CardFaces : public OnBareStage<> {
protected:
    CardItem& ShowCard() {
        // The second node is there so that a dragged card has a sibling to be drawn above.
        Stage(
            R"(<Node name="table" size="900 500"><CardItem name="card" scale="0.8" pos="-300 0"/><Node name="other"/></Node>)");
        CardConfigItem basic{.id = kBasic,
                             .name = "Jab",
                             .desc = "Slow by {0}.",
                             .var = {0.5f},
                             .type = 201,
                             .nature = 101,
                             .upgrade = kUpgraded,
                             .cost = 2};
        CardConfigItem upgraded{
            .id = kUpgraded, .name = "Jab+", .desc = "Slow by {0}.", .var = {0.75f}, .type = 201, .nature = 101};
        // The second row names no upgrade of its own, which ends the chain. Its value of 0.75
        // against 0.5 lets the popups' texts tell the two forms apart.
        SetRows<CardConfig>({basic, upgraded});
        SetRows<CardlockConfig>({{.id = 9, .cardId = kBasic, .unlockneed = 60}});
        // With the server paused, the tests push its messages by hand and what the card sends gets
        // no answer.
        PauseServer();
        auto& card = Get<CardItem>("card");
        card.Init(kBasic);
        return card;
    }

    std::vector<int> called;
    const CardItem::CardCallback note = [this](int cardId) { called.push_back(cardId); };
};

TEST_F(CardFaces, AHandCardsCostIsColouredAgainstThePrintedOne) {
    CardItem& card = ShowCard();
    // The printed cost is 2. In a hand 3 is red, 2 white and 1 green; -1 is shown as 0 but still
    // coloured as cheaper. Outside a hand even 3 stays white.
    for (const auto& [cost, inHand, text, color] : {std::tuple{3, true, "3", Color::red},
                                                    {2, true, "2", Color::white},
                                                    {1, true, "1", Color::green},
                                                    {-1, true, "0", Color::green},
                                                    {3, false, "3", Color::white}}) {
        card.Init(kBasic, cost, 102, 1, false, inHand, 0);
        EXPECT_EQ(card.textCost->text(), text);
        EXPECT_EQ(card.textCost->color(), color) << cost;
    }
    EXPECT_FALSE(CanReach("card"));

    card.SetGray(true);
    // A grey card is one whose images carry a material, so having none means full colour.
    EXPECT_TRUE(card.icon->material() && card.background->material());
    EXPECT_FALSE(card.imgCost->material()) << "the element badge keeps its colour";
    card.SetGray(false);
    EXPECT_FALSE(card.icon->material() || card.background->material());

    card.Init(kBasic, 2);
    // An unknown id is logged once and leaves the face as it was: the texts below are those of the
    // card set just before, with its count of 2.
    card.Init(404);
    EXPECT_EQ(log.Take("find error CardConfig"), 1);
    EXPECT_THAT(TextsOf("card"), ElementsAre("Jab", "Slow by 50%.", "2", "X2"));
}

TEST_F(CardFaces, AClickOpensThePopupAndAClickBesideItClosesIt) {
    ShowCard().onClick = note;
    Click("card");
    EXPECT_THAT(called, ElementsAre(kBasic));
    EXPECT_EQ(TextOf("PanelCardInfo/textDescribe") + TextOf("textUp"), "Slow by 50%.Jab+");
    EXPECT_FALSE(IsShown("btnUnlock"));
    ClickAt({5, 5});
    EXPECT_FALSE(IsOpen("PanelCardInfo"));
}

TEST_F(CardFaces, OnlyAnEquipmentCardsPopupSaysWhereItIsPlayed) {
    CardItem& card = ShowCard();
    Click("card");
    EXPECT_FALSE(IsShown("PanelCardInfo/textHowToPlay"));
    // The first popup is closed before the card beneath it is clicked again.
    ClickAt({5, 5});

    // This replaces the whole card table, so the card has to be set to the new id before it is
    // used.
    SetRows<CardConfig>({{.id = 3, .name = "Buckler", .desc = "Block.", .type = CardKind::Equipment, .nature = 101}});
    card.Init(3);
    Click("card");
    EXPECT_TRUE(IsShown("PanelCardInfo/textHowToPlay"));
    EXPECT_EQ(TextOf("textHowToPlay"), Text::Get(1430));
}

TEST_F(CardFaces, AHeldFingerShowsThePopupUntilItLifts) {
    options.mobile = true;
    ShowCard().onClick = note;
    Press("card");
    WaitFor("PanelCardInfo");
    Release();
    EXPECT_FALSE(IsOpen("PanelCardInfo"));
    // A hold that showed the popup must not count as a click when the finger lifts.
    EXPECT_TRUE(called.empty());
}

TEST_F(CardFaces, TheUpgradePopupShowsBothFormsAndCallsBack) {
    CardItem& card = ShowCard();
    card.isShowUpgrade = true;
    // The false says that the price of 25 cannot be paid, which turns it red. The button calls
    // back all the same, leaving the decision to whoever receives the call.
    card.SetUpgradeInfo(25, false, note);
    Click("card");
    EXPECT_EQ(TextOf("PanelCardInfoUpgrade/textDesc") + TextOf("textDescUpgrade"), "Slow by 50%.Slow by 75%.");
    EXPECT_EQ(Get<Label>("textCostMoney").color(), Color::red);
    Click("btnUpgrade");
    EXPECT_THAT(called, ElementsAre(kBasic));

    // The card still asks for the upgrade popup, but this form has no upgrade to show.
    card.Init(kUpgraded);
    Click("card");
    EXPECT_FALSE(IsOpen("PanelCardInfoUpgrade")) << "it has no further form";
}

TEST_F(CardFaces, TheTutorialDecidesWhichPopupOpens) {
    ShowCard().isShowUpgrade = true;
    // Two linked steps: clicking the card finishes 6002 and saves 60021, and clicking the upgrade
    // button finishes that and saves 60022.
    SetRows<TutorialConfig>(
        {{.id = 6002, .save = 60021, .targetName = "card"}, {.id = 60021, .save = 60022, .targetName = "upgrade"}});
    GameManager::inst().enableGuide = true;
    // Step 6003 has no row and so does not name the card, and the click opens neither popup.
    Push<guide::S2CGuideData>("data { curGuideId: 6003 }");
    Click("card");
    EXPECT_FALSE(IsOpen("PanelCardInfo") || IsOpen("PanelCardInfoUpgrade"));

    Push<guide::S2CGuideData>("data { curGuideId: 6002 }");
    Click("card");
    Click("PanelCardInfoUpgrade/btnUpgrade");
    EXPECT_EQ(ModelGuide::inst().curGuideId(), 60022);
}

TEST_F(CardFaces, ADraggedCardKeepsItsGripAndStaysWhereItIsDropped) {
    CardItem& card = ShowCard();
    card.CanDrag = true;
    card.onDrag = note;
    card.setParent(NodeAt("table"), 2);
    // The card is gripped away from its centre. Its centre must move by exactly the pointer's way,
    // 400 and 100, and not jump to the pointer.
    const Vec2 home = CenterOf("card"), grip = home + Vec2(30, -50), way{400, 100};
    PressAt(grip);
    MoveTo(grip + way * 0.5f);
    // In mid-drag the card is the last sibling and so is drawn on top; once dropped it must be
    // back at index 0.
    EXPECT_EQ(card.node().siblingIndex(), 1);
    MoveTo(grip + way);
    Release();

    EXPECT_EQ(CenterOf("card"), home + way);
    EXPECT_EQ(card.node().siblingIndex(), 0);
    EXPECT_THAT(called, ElementsAre(kBasic));
    // The release that ends a drag must not open the popup as a click would.
    EXPECT_FALSE(IsOpen("PanelCardInfo"));
    card.BackToStart();
    EXPECT_NEAR(CenterOf("card").x, home.x, 0.01);
}

TEST_F(CardFaces, AListStandsStillWhileOneOfItsCardsIsDragged) {
    Stage(R"(<Grid name="list" columns="2"><CardItem name="a" CanDrag="true"/><CardItem name="b"/></Grid>)");
    Get<CardItem>("a").setParent(NodeAt("list"), 2);
    const Vec2 a = CenterOf("a"), b = CenterOf("b"), way{0, 200};
    PressAt(a);
    // Only the dragged card may move. If the grid laid itself out again now, b would slip into the
    // empty first cell; the wait gives it time to do so.
    MoveTo(a + way);
    Wait(0.2f);
    EXPECT_EQ(std::pair(CenterOf("a"), CenterOf("b")), std::pair(a + way, b));
    Release();
    // The grid takes its card back on release, unlike the plain table in the test above, where it
    // stays where it was dropped.
    EXPECT_EQ(std::pair(CenterOf("a"), CenterOf("b")), std::pair(a, b));
}

TEST_F(CardFaces, APhoneUnlocksACardForDiamonds) {
    options.mobile = true;
    CardItem& card = ShowCard();
    card.SetLockInfo("Win twice");
    card.ShowCardTips(CardlockConfig::GetItem(9));
    EXPECT_EQ(TextOf("textLockInfo") + TextOf("textUnlockCost"), "Win twice60");
    // One diamond short of the price of 60: the click brings a toast, sends nothing and leaves the
    // popup open for the second try.
    Push<player::S2CUpdatePlayerCoin>("diamond: 59");
    Click("btnUnlock");
    Click("btnUnlcok");
    EXPECT_TRUE(SawToast(Text::CannotAfford));
    EXPECT_TRUE(seen.sent.empty());

    // Exactly the price is enough.
    Push<player::S2CUpdatePlayerCoin>("diamond: 60");
    Click("btnUnlcok");
    EXPECT_EQ(seen.sent.Last<collection::C2SCollectionUnlockCard>().id(), 9);
    EXPECT_TRUE(Heard("hero_unlock"));
    // Both popups close on sending, without waiting for a reply, as the paused server gives none.
    EXPECT_FALSE(IsOpen("PanelCardUnlock") || IsOpen("PanelCardInfo"));
}

TEST_F(CardFaces, TheDesktopShowsTheUnlockPriceButNoButton) {
    ShowCard();
    // Opened directly and without the mobile option, so the popup is seen as the desktop has it.
    Open("PanelCardUnlock", {CardlockConfig::GetItem(9)});
    EXPECT_EQ(TextOf("PanelCardUnlock/textCost[1]"), "60");
    EXPECT_FALSE(IsShown("btnUnlcok"));
}

}  // namespace
