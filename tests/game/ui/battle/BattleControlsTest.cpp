// What the player can do on the battle screen, and what it refuses.
#include "game/tables/TokenConfig.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Pointer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/login.pb.h"
#include "tests/game/ui/battle/ScriptedBattle.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

// The battle screen gives a button to the first rune and none to the second, which serves to show
// that its updates do not reach the other's button.
constexpr int kUsableRune = 1012, kRuneWithoutButton = 1003;

using BattleControls = ScriptedBattle;

TEST_F(BattleControls, ACardIsPlayedOnlyWhereItsTypeBelongsAndElseReturnsToItsPlace) {
    // Each card has its own reason not to be played: 1 is let go away from the play area, 2 is
    // equipment dropped where action cards go, 3 is a curse, and 4 and the item 6 cost 20 more
    // than usual, which the mana does not cover. Card 5 is left alone.
    Enter(Card("handCards", 1) + Card("handCards", 2, kEquipment) + Card("handCards", 3, kCurse) +
          Card("handCards", 4, kAction, "addCost: 20") + Card("handCards", 5) +
          Card("items", 6, 102001, "addCost: 20"));
    const Vec2 place = CenterOf(CardIn(hand(), 1));
    Drag(CardIn(hand(), 1), place + Vec2(300, 20));
    Drag(CardIn(hand(), 2), "cardDragRect");
    duelist.Drop(CardIn(hand(), 3));
    duelist.Drop(CardIn(hand(), 4));
    duelist.Drop(CardIn(*self().itemParent, 6));
    Wait(0.4f);
    EXPECT_THAT(seen.sent.messages, IsEmpty());
    EXPECT_THAT(GuidsIn(hand()), ElementsAre(1, 2, 3, 4, 5));
    EXPECT_EQ(CenterOf(CardIn(hand(), 1)), place);
    EXPECT_TRUE(Glows(CardIn(hand(), 1)) && !Glows(CardIn(hand(), 3)) && !Glows(CardIn(hand(), 4)));
    EXPECT_FALSE(IsOpen("PanelCardInfo") || IsShown("playHint") || IsShown("equipHint") || Heard("errorcod"));

    duelist.Drop(CardIn(hand(), 2));
    EXPECT_EQ(seen.sent.Last<battle::C2SUseEquip>().guid(), 2);
    // The use of card 2 has been sent but not answered, so this drop must send nothing; the
    // UseEquip event below is the answer that frees the hand.
    duelist.Drop(CardIn(hand(), 1));
    EXPECT_EQ(seen.sent.messages.size(), 1u) << "the hand is locked until the server has answered";
    Play(Evt(Type::UseEquip, 0, {2}));
    duelist.Drop(CardIn(hand(), 1));
    EXPECT_EQ(seen.sent.Last<battle::C2SUseCard>().guid(), 1);
    EXPECT_THAT(GuidsIn(centralRow()), ElementsAre(1));
}

TEST_F(BattleControls, ACardThatCannotBeDraggedStaysStillInThePlayersFingers) {
    Enter(Card("handCards", 1, kCurse) + Card("handCards", 2, kAction, "addCost: 20"));
    for (const int guid : {1, 2}) {
        SCOPED_TRACE(guid);
        const Node& body = *CardIn(hand(), guid).node().FindDeep("body");
        Press(CardIn(hand(), guid));
        Wait(0.3f);
        // Taken after the hold has had its effect, so that the 20 frames below compare against a
        // card at rest and show just what the pointer's movement does.
        const Vec2 held = body.worldPosition();
        MoveTo(Pointer::inst().position() + Vec2(0, 20));
        for (int frame = 0; frame < 20; ++frame) {
            Step();
            EXPECT_EQ(body.worldPosition(), held);
        }
        Release();
        Click("PanelCardInfo/btnDismiss");
    }
    EXPECT_THAT(GuidsIn(hand()), ElementsAre(1, 2));
    EXPECT_FALSE(Heard("errorcod"));
}

class BattleOnAPhone : public ScriptedBattle {
protected:
    // The option has to stand before the base class's SetUp runs, so that the battle is set up as
    // on a phone from the start.
    void SetUp() override {
        options.mobile = true;
        ScriptedBattle::SetUp();
    }
};

TEST_F(BattleOnAPhone, AFingerOnACardLeavesItItsSizeAndStillPlaysIt) {
    Enter(Card("handCards", 1));
    const Node& body = *CardIn(hand(), 1).node().FindDeep("body");
    Press(CardIn(hand(), 1));
    Wait(0.3f);
    EXPECT_EQ(body.scale(), Vec2(1));
    Release();
    Click("PanelCardInfo/btnDismiss");
    EXPECT_EQ(body.scale(), Vec2(1));

    duelist.Drop(CardIn(hand(), 1));
    EXPECT_EQ(seen.sent.Last<battle::C2SUseCard>().guid(), 1);
}

// The server answers a move that it refuses with the battle as it stands and a reconnect: the rebuilt screen undoes
// the move, and nothing else tells of it.
TEST_F(BattleControls, AMoveThatTheServerRefusesIsUndoneByTheRebuildAndShowsAndPlaysNothing) {
    Enter(Card("handCards", 1));
    // Plays the server's answer to a refused move: the battle as it was, with card 1 in the hand,
    // and then the reconnect. What was seen before is cleared first, so the result holds the
    // sounds, toasts and messages of the rebuild alone.
    const auto rebuild = [&](bool endedTurn = false) {
        seen = {};
        Push<battle::S2CBattleInfo>("info { " + Info(Card("handCards", 1)) + " }");
        Push<login::S2CReconnect>();
        if (endedTurn) Push<battle::S2CBattleEvent>();
        Wait(0.2f);
        return seen;
    };
    // The measure for what follows: a rebuild that no move came before. If a refused move made a
    // sound of its own, its list would differ from this one.
    const Seen unprompted = rebuild();
    EXPECT_TRUE(Heard("BattleStart")) << "the rebuilt screen opens as any battle does";

    for (const bool endsTurn : {false, true}) {
        SCOPED_TRACE(endsTurn ? "end of turn" : "card");
        if (endsTurn) {
            Click("btnEndTurn");
            EXPECT_TRUE(IsOpen("PanelNetHoldOn"));
        } else {
            duelist.Drop(CardIn(hand(), 1));
            EXPECT_EQ(seen.sent.Last<battle::C2SUseCard>().guid(), 1);
        }
        const Seen afterRefusal = rebuild(endsTurn);
        EXPECT_EQ(afterRefusal.sounds, unprompted.sounds);
        EXPECT_THAT(afterRefusal.toasts, IsEmpty());
        EXPECT_FALSE(IsOpen("PanelNetHoldOn"));
        EXPECT_THAT(GuidsIn(hand()), ElementsAre(1));
        EXPECT_THAT(GuidsIn(centralRow()), IsEmpty());
        EXPECT_TRUE(Glows(CardIn(hand(), 1))) << "the card can be played again";
    }
    duelist.Drop(CardIn(hand(), 1));
    EXPECT_EQ(seen.sent.Last<battle::C2SUseCard>().guid(), 1);
}

TEST_F(BattleControls, AFullHandShrinksSoThatNoCardIsCoveredAndGrowsBack) {
    std::string cards;
    for (int guid = 1; guid <= 8; ++guid) cards += Card("handCards", guid);
    Enter(cards);
    const auto placeOf = [](int guid) { return CardIn(hand(), guid).node().screenRect(); };
    // Neighbours are compared in pairs, 1 with 2 up to 7 with 8, and the last card also with the
    // button that ends the turn.
    for (int guid = 1; guid < 8; ++guid) EXPECT_FALSE(placeOf(guid).Overlaps(placeOf(guid + 1))) << guid;
    EXPECT_FALSE(placeOf(8).Overlaps(NodeAt("btnEndTurn").screenRect()));

    Play(Evt(Type::RemoveHandCards, 0, {4, 5, 6}));
    EXPECT_NEAR(placeOf(1).size().x, CardIn(hand(), 1).node().width(), 0.01f);
}

TEST_F(BattleControls, ADraggedCardLightsUpWhereItCanBeDropped) {
    Enter(Card("handCards", 1) + Card("handCards", 2, kEquipment));
    for (const auto& [guid, target, other] : {std::tuple{1, "playHint", "equipHint"}, {2, "equipHint", "playHint"}}) {
        Press(CardIn(hand(), guid));
        MoveTo(CenterOf(CardIn(hand(), guid)) + Vec2(0, 40));
        EXPECT_TRUE(IsShown(target) && !IsShown(other)) << guid;
        Release();
        EXPECT_FALSE(IsShown(target)) << guid;
    }
}

TEST_F(BattleControls, ACardThatAnEventTakesOutOfThePlayersFingersIsNotPlayed) {
    Enter(Card("handCards", 1));
    Press(CardIn(hand(), 1));
    MoveTo(CenterOf("cardDragRect"));
    EXPECT_TRUE(IsShown("playHint"));
    // The card leaves the hand and the battle while it is held, so the release has nothing to play
    // and must send no message.
    Play(Evt(Type::RemoveHandCards, 0, {1}) + Evt(Type::RemoveBattleCard, 0, {1}));
    Release();
    EXPECT_THAT(seen.sent.messages, IsEmpty());
    EXPECT_FALSE(IsShown("playHint"));
}

TEST_F(BattleControls, AClickExplainsACardUnlessItShowsItsBackAndTheOpponentsCardsNeverAct) {
    // The opponent has the turn and 9 mana, so its item counts as usable; that it neither glows
    // nor acts comes from its owner and not from its cost.
    Enter(Card("handCards", 1), "isInTurn: true mp: 9 " + Card("handCards", 101) + Card("items", 102),
          Card("battleCards", 103, CardId::Regroup));
    ViewHandCard& item = CardIn(*enemy().itemParent, 102);
    EXPECT_TRUE(item._usable() && !Glows(item)) << "the opponent's cards glow for no one";
    // A choice for side 1 is the opponent's: the player's click on card 101 must not answer it.
    // The event with 0 ends the choice.
    Play(Evt(Type::ChooseCard, 1, {103}));
    Click(CardIn(enemy().listHandCards->node(), 101));
    Play(Evt(Type::ChooseCard, 1, {0}));
    duelist.Drop(CardIn(*enemy().itemParent, 102));
    EXPECT_FALSE(IsOpen("PanelCardInfo"));
    EXPECT_THAT(seen.sent.messages, IsEmpty());

    Click(CardIn(hand(), 1));
    EXPECT_EQ(TextOf("PanelCardInfo/textTitle"), CardIn(hand(), 1).item->textName->text());
}

// The hand is locked while a drawn card's face is still turning in: once the play is answered, a click explains it.
TEST_F(BattleControls, ADrawnCardExplainsItselfAfterAPlayMadeWhileItWasTurning) {
    Enter(Card("handCards", 1) + Card("deckCards", 2));
    Press(CardIn(hand(), 1));
    MoveTo(CenterOf("cardDragRect"));
    Play(Evt(Type::DrawCard, 0, {}, Card("handCard", 2)));
    // The drawn card came while card 1 was held. The release plays card 1 and locks the hand with
    // card 2 still turning, and the wait below lets it finish under that lock.
    Release();
    EXPECT_EQ(seen.sent.Last<battle::C2SUseCard>().guid(), 1);
    Wait(0.3f);
    Play(Evt(Type::UseCard, 0, {0, 1}));
    Click(CardIn(hand(), 2));
    EXPECT_TRUE(IsOpen("PanelCardInfo"));
}

TEST_F(BattleControls, TheTutorialHoldsEveryCardButOneUntilThatIsPlayed) {
    Enter(Card("handCards", 1) + Card("handCards", 2) + Card("handCards", 3));
    int played = 0;
    // The 2 is a position counted from 0 and not a guid: it leaves card 3 free and holds cards 1
    // and 2.
    Duelist::screen().LockGuideCard(2, [&] { ++played; });
    duelist.Drop(CardIn(hand(), 1));
    EXPECT_THAT(seen.sent.messages, IsEmpty());
    duelist.Drop(CardIn(hand(), 3));
    Play(Evt(Type::UseCard, 0, {0, 3}));
    // The lock is gone after card 3, so card 1 now goes out as the second message, and the
    // callback has still run just once.
    duelist.Drop(CardIn(hand(), 1));
    EXPECT_EQ(seen.sent.All<battle::C2SUseCard>().size(), 2u);
    EXPECT_EQ(played, 1);
}

TEST_F(BattleControls, APendingChoiceTakesOnlyAMarkedCardAndLocksEverythingElse) {
    // The battle opens in the middle of a choice: chooseCardGuid names card 9, whose choice marks
    // the action card 1 and not the equipment 2.
    Enter("chooseCardGuid: 9 skills { skillId: 1011 } " + Card("handCards", 1) + Card("handCards", 2, kEquipment), {},
          Card("battleCards", 9, CardId::Duplicate));
    EXPECT_TRUE(Glows(CardIn(hand(), 1)) && !Glows(CardIn(hand(), 2)) && IsShown("choiceHint"));
    Click(CardIn(hand(), 2));
    duelist.Drop(CardIn(hand(), 2));
    Click("self/skill");
    Click("btnEndTurn");
    EXPECT_THAT(seen.sent.messages, IsEmpty());

    // A card shown anew while it is marked stays marked.
    Play(Evt(Type::UpdateHandCard, 0, {}, Card("handCard", 1, kAction, "isTemp: true")));
    EXPECT_TRUE(Glows(CardIn(hand(), 1)) && CardIn(hand(), 1).choosable());
    Click(CardIn(hand(), 1));
    EXPECT_EQ(seen.sent.Last<battle::C2SBattleChooseCard>().guid(), 1);
    EXPECT_FALSE(IsOpen("PanelCardInfo")) << "the click that answers a choice opens nothing";
    // ChooseCard with 0 closes the choice. It takes the marks and the hint away, and a click goes
    // back to explaining the card.
    Play(Evt(Type::ChooseCard, 0, {0}));
    EXPECT_FALSE(IsOpen("PanelCardInfo") || IsShown("choiceHint") || CardIn(hand(), 1).choosable());
    Click(CardIn(hand(), 1));
    EXPECT_TRUE(IsOpen("PanelCardInfo")) << "a click shows the card again";
    Click("PanelCardInfo/btnDismiss");
    Click("btnEndTurn");
    EXPECT_EQ(seen.sent.All<battle::C2SBattleEndTurn>().size(), 1u);
}

TEST_F(BattleControls, APendingChoiceLeavesTheCardsThatItDoesNotLockFreeToPlay) {
    // This card's choice marks only listed action cards, and leaves the other kinds as they are.
    Enter(Card("handCards", 1) + Card("handCards", 2, kEquipment), {}, Card("battleCards", 9, CardId::Overdraw));
    Play(Evt(Type::ChooseCard, 0, {9}));
    EXPECT_TRUE(!Glows(CardIn(hand(), 1)) && Glows(CardIn(hand(), 2)));
    duelist.Drop(CardIn(hand(), 1));
    EXPECT_THAT(seen.sent.messages, IsEmpty());
    duelist.Drop(CardIn(hand(), 2));
    EXPECT_EQ(seen.sent.Last<battle::C2SUseEquip>().guid(), 2);

    // A skill whose choice marks nothing locks the turn's end, and no card.
    Play(Evt(Type::UseEquip, 0, {2}) + Evt(Type::ChooseCard, 0, {0}) + Evt(Type::ChooseSkillCard, 0, {1011}));
    // The equipment is answered and the first choice closed by now, so whatever is still locked
    // comes from the skill's choice. The end of turn sends nothing and the card goes out.
    seen = {};
    Click("btnEndTurn");
    duelist.Drop(CardIn(hand(), 1));
    EXPECT_THAT(seen.sent.Names(), ElementsAre("C2SUseCard"));
}

TEST_F(BattleControls, AnOfferStaysOpenUntilTheServerWithdrawsItOrASnapshotHasNone) {
    Enter(Format("selectCards: [{0}, {1}]", kAction, kEquipment));
    // An offer is a list of card ids, so the answer names the card by its id and not by a guid;
    // the second of the two is the equipment.
    Click("offer[1]/btnSelect");
    EXPECT_EQ(seen.sent.Last<battle::C2SBattleSelectCards>().cardid(), kEquipment);
    Play(Evt(Type::SelectCards, 0, {kCurse}));
    EXPECT_EQ(ShownChildren("contentList"), 1);
    Play(Evt(Type::SelectCards, 0));
    EXPECT_FALSE(IsOpen("PanelBattleSelectCards"));

    Play(Evt(Type::SelectCards, 0, {kCurse}));
    // A snapshot rules over what the screen held: this one has no offer, so the one opened just
    // above closes.
    Push<battle::S2CBattleInfo>("info { " + Info({}) + " }");
    Push<login::S2CReconnect>();
    EXPECT_FALSE(IsOpen("PanelBattleSelectCards"));
}

TEST_F(BattleControls, SkillsAndTheRuneActOnlyWhileTheyAreReady) {
    // One skill is ready, one is cooling down, one rune has a button and one has none. The doubled
    // braces come out of Format as single ones.
    Enter(Format("skills {{ skillId: {0} }} skills {{ skillId: 1011 coolDown: 2 }} runes {{ runeId: {1} level: 1 }} "
                 "runes {{ runeId: {2} }}",
                 SkillId::LastRites, kUsableRune, kRuneWithoutButton),
          "skills { skillId: 1011 }");
    EXPECT_EQ(NodeAt("self/viewSkill/back").size(), Vec2(236, 84));
    Click("enemy/skill");
    Click("self/skill[1]");
    EXPECT_THAT(seen.sent.messages, IsEmpty());
    // The first event empties the opponent's bar and hides it; the second brings a skill back
    // without bringing the bar back.
    Play(Evt(Type::ChangeSkill, 1));
    Play(Evt(Type::ChangeSkill, 1, {}, "skills { skillId: 1011 }"));
    EXPECT_FALSE(IsShown("enemy/viewSkill")) << "a bar once hidden stays so";

    Click("self/skill[0]");
    Click("self/runeItem");
    EXPECT_EQ(seen.sent.Last<battle::C2SUseBattleSkill>().skillid(), SkillId::LastRites);
    EXPECT_EQ(seen.sent.Last<battle::C2SUseBattleRune>().runeid(), kUsableRune);
    EXPECT_TRUE(ReportedToBoth("act_combatskill_1") && ReportedToBoth("act_runeskill"));

    // The updates swap the roles: the skill just used is out of use although its update names no
    // cooldown, 1011 has become ready, and the rune cools down by 5. The update of the other rune
    // comes last, so it would overwrite the 5 if it were taken for the button's.
    seen = {};
    Play(Evt(Type::UpdateSkill, 0, {}, Format("skill {{ skillId: {0} }}", SkillId::LastRites)) +
         Evt(Type::UpdateSkill, 0, {}, "skill { skillId: 1011 }") + Evt(Type::TriggerRune, 0, {kUsableRune}) +
         Evt(Type::UpdateRune, 0, {}, Format("rune {{ runeId: {0} coolDown: 5 }}", kUsableRune)) +
         Evt(Type::UpdateRune, 0, {}, Format("rune {{ runeId: {0} }}", kRuneWithoutButton)));
    EXPECT_TRUE(IsShown("self/runeTrigger") && Get<Image>("self/skill[0]/icon").material());
    EXPECT_EQ(TextOf("self/runeItem"), "5") << "another rune's state is not the button's";
    EXPECT_EQ(self().playerInfo().runes(0).cooldown(), 5);
    for (const char* button : {"self/skill[0]", "self/runeItem", "self/skill[1]"}) Click(button);
    EXPECT_EQ(seen.sent.messages.size(), 1u);
    EXPECT_EQ(seen.sent.Last<battle::C2SUseBattleSkill>().skillid(), 1011);
    WaitUntilGone("self/runeTrigger");
}

// The server judges the mana, the turn and the cards to choose from.
TEST_F(BattleControls, ASkillGlowsWhileItCanBeUsedButIsAskedForInAnyCase) {
    Enter(Format("skills {{ skillId: {0} }} skills {{ skillId: {1} }} runes {{ runeId: {2} }}", SkillId::LastRites,
                 SkillId::Transmute, kUsableRune));
    // Checks first that the button does not glow, then that a click still sends its message and
    // that the client raises no toast of its own. Returns the names of what was sent.
    const auto askFor = [&](const std::string& button) {
        EXPECT_FALSE(IsShown(button + "/readyGlow"));
        seen = {};
        Click(button);
        EXPECT_THAT(seen.toasts, IsEmpty());
        return seen.sent.Names();
    };
    EXPECT_TRUE(IsShown("self/skill[0]/readyGlow") && !IsShown("endTurnGlow"));
    EXPECT_THAT(askFor("self/skill[1]"), ElementsAre("C2SUseBattleSkill"));
    // From here on each step takes one more condition away, first the mana and then the turn, and
    // the client asks all the same.
    Play(Evt(Type::UpdateMp, 0, {0, 0}));
    EXPECT_THAT(askFor("self/skill[0]"), ElementsAre("C2SUseBattleSkill"));
    Play(Evt(Type::SwitchTurn, 1));
    EXPECT_THAT(askFor("self/skill[0]"), ElementsAre("C2SUseBattleSkill"));
    EXPECT_THAT(askFor("self/runeItem"), ElementsAre("C2SUseBattleRune"));
}

// Skill 1011 costs no mana.
TEST_F(BattleControls, TheSkillBarFitsItsButtonsAndAFreeSkillShowsItsCostOnlyOnceItHasCooledDown) {
    // Two buttons on the player's side against one on the opponent's, whose other rune has none:
    // the picture follows the number of buttons and not of runes.
    Enter(Format("skills {{ skillId: 1011 }} runes {{ runeId: {0} }}", kUsableRune),
          Format("runes {{ runeId: {0} }} runes {{ runeId: {1} }}", kRuneWithoutButton, kUsableRune));
    const auto background = [&](const std::string& side) {
        return Get<Image>(side + "/viewSkill/back").sprite()->path;
    };
    EXPECT_EQ(background("self"), "UI/Sprites/Battle/skill2.png");
    EXPECT_EQ(background("enemy"), "UI/Sprites/Battle/skill1.png");
    EXPECT_TRUE(IsShown("enemy/runeItem") && !IsShown("enemy/skill"));
    EXPECT_FALSE(IsShown("self/skill/cost"));

    Play(Evt(Type::UpdateSkill, 0, {}, "skill { skillId: 1011 coolDown: 1 }"));
    EXPECT_FALSE(IsShown("self/skill/cost") || IsShown("self/skill/icon"));
    Play(Evt(Type::UpdateSkill, 0, {}, "skill { skillId: 1011 }"));
    EXPECT_TRUE(IsShown("self/skill/cost") && IsShown("self/skill/icon"));
}

TEST_F(BattleControls, ASkillThatTheTablesDoNotKnowKeepsTheButtonAsItWas) {
    // One button is ready and shows its icon, the other is cooling down and shows its count. After
    // the unknown id 9999 both must look as they did.
    Enter("skills { skillId: 1011 } skills { skillId: 1011 coolDown: 1 }");
    const SpritePtr icon = Get<Image>("self/skill[0]/icon").sprite();
    Play(Evt(Type::ChangeSkill, 0, {}, "skills { skillId: 9999 } skills { skillId: 9999 }"));
    EXPECT_GT(log.Take("find error SkillConfig9999"), 0);
    EXPECT_EQ(Get<Image>("self/skill[0]/icon").sprite(), icon);
    EXPECT_TRUE(IsShown("self/skill[0]/icon") && !IsShown("self/skill[1]/icon") &&
                IsShown("self/skill[1]/textCoolDown"));
}

TEST_F(BattleControls, TheDeckIsListedByKindAndTheGraveyardAsItLies) {
    // The deck is listed by ascending id. The expected order below rests on these three ids, so a
    // change of their order stops the build and not the test.
    static_assert(kCurse < kEquipment && kEquipment < kAction);
    Enter(Card("deckCards", 1) + Card("deckCards", 2, kEquipment) + Card("deckCards", 3) +
          Card("deckCards", 4, kCurse) + Format("graveyardCards: [{0}, {1}, {0}]", kAction, kCurse));
    const auto listed = [&](const char* button) {
        Click(button);
        std::vector<std::pair<int, std::string>> cards;
        for (const CardItem* card : NodeAt("PanelCardList").GetAllInChildren<CardItem>())
            if (card->activeAndEnabled())
                cards.emplace_back(card->cardId(), IsShown(*card->textCount) ? TextOf(*card->textCount) : "");
        Click("PanelCardList/btnClose");
        return cards;
    };
    using testing::Pair;
    // The deck came as action, equipment, action, curse: it is sorted and the two actions become
    // one entry marked X2. The graveyard keeps its order and repeats a card.
    EXPECT_THAT(listed("btnDeck"), ElementsAre(Pair(kCurse, ""), Pair(kEquipment, ""), Pair(kAction, "X2")));
    EXPECT_THAT(listed("btnGraveyard"), ElementsAre(Pair(kAction, ""), Pair(kCurse, ""), Pair(kAction, "")));
}

TEST_F(BattleControls, TheTokenListSortsBuffsFromDebuffsAndLeavesOutUnknownTokens) {
    // Token 7 is not in the table and gets no place in the list, which leaves two of three. The
    // intParam of 3 becomes the x3 on the debuff.
    Enter({}, Format("tokens {{ tokenId: {0} }} tokens {{ tokenId: 7 }} tokens {{ tokenId: {1} intParam: 3 }}",
                     TokenId::Stealth, TokenId::Burn));
    EXPECT_EQ(ShownChildren("enemy/tokenList"), 2);
    Click("enemy/token");
    EXPECT_EQ(ShownChildren("enemy/viewList"), 2);
    Click("enemy/tabBuffs");
    EXPECT_THAT(TextsOf("enemy/viewList"),
                ElementsAre(Format("<color=#00ff00>[{0}]</color>", TokenConfig::GetItem(TokenId::Stealth)->name),
                            Text::Get(Text::TokenIsStatus), HasSubstr("50%")));
    Click("enemy/tabDebuffs");
    EXPECT_EQ(TextOf("enemy/viewList"),
              Format("<color=#ff0000>[{0}] x3</color>", TokenConfig::GetItem(TokenId::Burn)->name));
    // While the list is open a click elsewhere closes it and goes no further: the button at that
    // point must not end the turn.
    ClickAt(CenterOf("btnEndTurn"));
    EXPECT_FALSE(IsShown("enemy/buff"));
    EXPECT_THAT(seen.sent.messages, IsEmpty());
    EXPECT_GT(log.Take("find error TokenConfig7"), 0);
}

}  // namespace
