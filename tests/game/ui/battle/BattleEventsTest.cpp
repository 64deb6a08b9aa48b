// Playback: its rhythm, what the events do to the snapshot and the views, and events that are wrong.
#include "game/core/AnimationPlayer.h"
#include "game/models/ModelBattle.h"
#include "game/tables/CardConfig.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/assets/Assets.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/game/ui/battle/ScriptedBattle.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// Plays scripted event streams into an open battle screen and checks their timing, sounds, views
// and effect on the snapshot that the screen holds. Send queues events and returns, so a test can
// look at the screen halfway through a move, while Play is used where the outcome matters. Events
// address cards by guid and sides by index, 0 for the player and 1 for the opponent. The later
// tests feed events that are malformed, that name cards or tokens without a table row, or that
// arrive when there is no proper screen to play them.
class BattleEvents : public ScriptedBattle {
protected:
    // Takes whichever item card comes first in the table, so the tests rely on its kind and not on
    // its id. The result is dereferenced unchecked, so the table must hold at least one item.
    static int FirstItemCard() {
        return CardConfig::First([](const auto& card) { return card.type == CardKind::Item; })->id;
    }
};

TEST_F(BattleEvents, AnAnimatedEventHoldsBackTheNextOneTheHandAndTheEndOfTheTurn) {
    Enter(Card("handCards", 1));
    // Hurt animates and sounds but changes no health; the UpdateHp behind both hits does that.
    // Until then the label stays at 50, and neither the dropped card nor the end of the turn is
    // sent. The third number picks the sound: 103 gives attack_frost and 101 gives attack.
    Send(Evt(Type::Hurt, 0, {1, 5, 103}) + Evt(Type::Hurt, 0, {1, 100, 101}) + Evt(Type::UpdateHp, 0, {1, 45}));
    duelist.Drop(CardIn(hand(), 1));
    Click("btnEndTurn");
    EXPECT_THAT(seen.sent.messages, IsEmpty());
    EXPECT_EQ(TextOf("enemy/textHP"), "50");

    WaitUntil([] { return Duelist::screen().isIdle(); });
    EXPECT_EQ(TextOf("enemy/textHP"), "45");
    EXPECT_TRUE(Heard("attack_frost") && Heard("attack"));
    EXPECT_EQ(NodeAt("enemy/animPlayer").anchoredPosition(), Vec2(0)) << "the shakes leave it where it stood";

    // The first click sends the end of the turn and the second is ignored, even after playback has
    // run again. The button works once more only after the turn has gone to side 1 and come back
    // to side 0.
    Click("btnEndTurn");
    Play("");
    Click("btnEndTurn");
    EXPECT_EQ(seen.sent.All<battle::C2SBattleEndTurn>().size(), 1u);
    Play(Evt(Type::SwitchTurn, 1));
    EXPECT_TRUE(IsShown("enemyTurnAnim") && IsShown("enemy/turnMark") && !IsShown("self/turnMark"));
    const auto heardBefore = seen.sounds.size();
    Play(Evt(Type::SwitchTurn, 0));
    EXPECT_TRUE(IsShown("selfTurnAnim") && !IsShown("enemyTurnAnim"));
    EXPECT_EQ(seen.sounds.size(), heardBefore) << "the banner alone tells of the turn";
    Click("btnEndTurn");
    EXPECT_EQ(seen.sent.All<battle::C2SBattleEndTurn>().size(), 2u);
}

TEST_F(BattleEvents, PlainHitsGrowWithTheirDamage) {
    Enter();
    // The pairs sit on both sides of each limit: 29 still gives the first effect, 30 to 99 the
    // second, and 100 the third.
    for (const auto& [damage, effect] : {std::pair{29, 1}, {30, 2}, {99, 2}, {100, 3}}) {
        Send(Evt(Type::Hurt, 0, {0, damage, 101}));
        Step();
        const auto frames = Format("Anim/putong{0}/0.png", effect);
        // The effect is recognised by the size of its first frame, so the frames of the three
        // effects must differ in size for this to tell them apart.
        EXPECT_EQ(Get<Image>("self/hurtEffect/[0]").node().size(), Assets::Load<Sprite>(frames)->size) << damage;
        Wait(1);
    }
}

TEST_F(BattleEvents, AHitShakesTheFigureSidewaysAndLeavesItWhereItStood) {
    Enter();
    const Node& figure = self().node().GetInChildren<AnimationPlayer>()->node();
    const Vec2 rest = figure.anchoredPosition();
    Send(Evt(Type::Hurt, 0, {0, 5, 101}));
    float farthest = 0;
    // The figure is sampled on each of 20 frames, because a look at the end alone would miss the
    // shake. It may move up to 10 sideways and not at all in height, and must move by more than 1
    // at some point, so that a figure standing still does not pass.
    for (int frame = 0; frame < 20; ++frame) {
        Step();
        const Vec2 way = figure.anchoredPosition() - rest;
        EXPECT_EQ(way.y, 0);
        EXPECT_LE(std::abs(way.x), 10);
        farthest = std::max(farthest, std::abs(way.x));
    }
    Wait(0.2f);
    EXPECT_EQ(figure.anchoredPosition(), rest);
    EXPECT_GT(farthest, 1);
}

TEST_F(BattleEvents, AnEffectThatBringsItsOwnSoundPlaysItOnceForEachHit) {
    Enter();
    for (int hits = 1; hits <= 2; ++hits) {
        Play(Evt(Type::Hurt, 0, {1, 5, Element::Holy}));
        Wait(1);
        // The total must equal the number of hits so far, 1 and then 2. A sound started both by
        // the effect and by the hit itself would be counted twice.
        EXPECT_EQ(std::ranges::count(seen.sounds, "attack_holy"), hits);
    }
}

TEST_F(BattleEvents, ASkillIsNamedWhenItIsUsedButNotWhileItCoolsDown) {
    Enter({}, "skills { skillId: 2001 }");
    // A cooldown in the update marks the skill as just used, so its name appears. The next update
    // carries no cooldown and must add no second name.
    Play(Evt(Type::UpdateSkill, 1, {}, "skill { skillId: 2001 coolDown: 1 }"));
    EXPECT_EQ(TextOf("enemy/skillTextsParent"), "Rally");
    Play(Evt(Type::UpdateSkill, 1, {}, "skill { skillId: 2001 }"));
    EXPECT_EQ(ShownChildren("enemy/skillTextsParent"), 1);
}

TEST_F(BattleEvents, NumbersTellWhatHealthWasLostOrGainedAndAreUsedAgain) {
    Enter();
    struct Case {
        int hp;
        std::string text;
        bool big;
    };
    // The hits build on one another from a starting health of 80. Falling to 31 loses 49 and shows
    // a plain number, rising to 80 shows no loss, and falling to 30 loses 50, which is enough for
    // the big coloured one. The last hit loses only 30 but reaches 0, so the finishing text
    // replaces the number.
    for (const Case& hit :
         {Case{31, "49", false}, {80, "", false}, {30, "50", true}, {0, Text::Get(Text::FinishingBlow), true}}) {
        Play(Evt(Type::UpdateHp, 0, {0, hit.hp}));
        Wait(1.2f);
        if (hit.text.empty()) continue;
        // One visible child after several hits shows that the earlier number has been put away
        // before the next appears.
        ASSERT_EQ(ShownChildren("self/hurtTextsParent"), 1);
        EXPECT_EQ(TextOf("self/hurtTextsParent"), hit.text);
        EXPECT_FLOAT_EQ(NodeAt("self/hurtTextsParent/[0]").scale().x, hit.big ? 1.8f : 1);
        EXPECT_EQ(Get<Label>("self/hurtTextsParent/[0]").color() != Color::white, hit.big);
        EXPECT_FLOAT_EQ(Get<Image>("self/imgHP").fillAmount(), hit.hp / 100.f);
    }
    // Health goes from 0 to 10 and then to 25, giving +10 and +15. The repeated 25 changes nothing
    // and so shows no number.
    Play(Evt(Type::UpdateHp, 0, {0, 10}) + Evt(Type::UpdateHp, 0, {0, 25}) + Evt(Type::UpdateHp, 0, {0, 25}));
    EXPECT_THAT(TextsOf("self/hpAddTextsParent"), ElementsAre("+10", "+15"));
}

TEST_F(BattleEvents, TokensComeAndGoAndChangeWhatCardsCost) {
    Enter(Card("handCards", 1));
    const CardItem& face = *CardIn(hand(), 1).item;
    const int printed = CardConfig::GetItem(kAction)->cost;
    // Adding Chill again sets its count to 9 instead of summing to 10, and an update for Burn,
    // which the player does not hold, creates nothing. The list therefore shows a single 9.
    Play(Evt(Type::AddToken, 0, {0, TokenId::Chill, 1}) + Evt(Type::AddToken, 0, {0, TokenId::Chill, 9}) +
         Evt(Type::UpdateToken, 0, {0, TokenId::Burn, 4}));
    EXPECT_THAT(TextsOf("self/tokenList"), ElementsAre("9"));
    EXPECT_EQ(face.textCost->text(), ToText(printed + 9));
    // At 9 above its printed cost the card no longer glows as playable. Raising a count is also
    // not treated as a loss, so neither the sound nor the splash of one appears.
    EXPECT_FALSE(Glows(CardIn(hand(), 1)) || Heard("tokenDown") || IsShown("self/deAni"));

    // Going from 9 to 8 is a decrease, which is what starts the sound and the splash.
    Play(Evt(Type::UpdateToken, 0, {0, TokenId::Chill, 8}));
    EXPECT_TRUE(Heard("tokenDown") && IsShown("self/deAni") && !IsShown("self/addAni"));
    Play(Evt(Type::RemoveToken, 0, {0, TokenId::Chill}));
    EXPECT_EQ(ShownChildren("self/tokenList"), 0);
    EXPECT_TRUE(Glows(CardIn(hand(), 1)));
}

TEST_F(BattleEvents, PlayedItemsLieInARowUntilTheyAreCleared) {
    // The three cards start in different places: 101 in the opponent's hand, 102 in the item bar
    // and 103 already among the played items. That is why 103 comes first in the row.
    Enter({}, Card("handCards", 101, FirstItemCard()) + Card("items", 102, FirstItemCard()) +
                  Card("itemCards", 103, FirstItemCard()));
    Play(Evt(Type::UseCard, 0, {1, 101}) + Evt(Type::UseCard, 0, {1, 102}));
    Wait(0.4f);
    EXPECT_THAT(GuidsOf(enemy().playerInfo().itemcards()), ElementsAre(103, 101, 102));
    float x = -111;
    bool isLowerRow = false;
    for (const ViewHandCard* item : ViewHandCard::AllIn(*enemy().itemTarget)) {
        // The exchange yields the old value and moves x on by 111, so the three cards are expected
        // at -111, 0 and 111.
        EXPECT_NEAR(item->node().anchoredPosition().x, std::exchange(x, x + 111), 0.01f);
        // Every other card lies a row lower, beyond the width of the card above it, so that none covers another.
        if (std::exchange(isLowerRow, !isLowerRow))
            EXPECT_LT(item->node().anchoredPosition().y, -item->node().width());
        else
            EXPECT_FLOAT_EQ(item->node().anchoredPosition().y, 0);
        // The cards lie on their sides, which is why the check above measures the drop between
        // rows by their width.
        EXPECT_FLOAT_EQ(item->node().rotation(), 90);
        EXPECT_FALSE(item->showsBack());
    }

    // The pool hands the same views out again, upright and face down.
    const Node& first = enemy().itemTarget->child(0);
    // The wait lets the cleared views go back to the pool before the draw asks for one. The
    // address of the first view is then compared with that of the drawn card.
    Play(Evt(Type::ClearItems, 1));
    Wait(0.4f);
    Play(Evt(Type::DrawCard, 1, {}, Card("handCard", 104)));
    const ViewHandCard& drawn = *enemy().handViews().at(0);
    EXPECT_EQ(enemy().itemTarget->childCount(), 0);
    EXPECT_EQ(&drawn.node(), &first);
    EXPECT_TRUE(drawn.showsBack() && first.rotation() == 0 && first.alpha() == 1);
}

TEST_F(BattleEvents, PlaysStealsAndRunesAreHeard) {
    Enter(Card("handCards", 1),
          Card("handCards", 101, FirstItemCard()) + Card("handCards", 102) + Card("equips", 103, kEquipment));
    const struct {
        std::string events;
        const char* sound;
    } moves[] = {
        {Evt(Type::UseCard, 0, {1, 101}), "card_place"},
        {Evt(Type::UseCard, 0, {1, 102}), "card_place"},
        {Evt(Type::AddEquip, 1, {}, Card("handCard", 104, kEquipment)), "card_equip"},
        {Evt(Type::StealEquip, 0, {103}), "skill"},
        {Evt(Type::StealCard, 0, {1}), "skill"},
        {Evt(Type::TriggerRune, 1, {1012}), "skill"},
    };
    for (const auto& move : moves) {
        // Clearing what was recorded ties the count of 1 to this move alone, since several moves
        // share a sound.
        seen = {};
        Play(move.events);
        EXPECT_EQ(std::ranges::count(seen.sounds, move.sound), 1) << move.events;
    }
}

TEST_F(BattleEvents, AStolenCardIsShownAsItsNewHolderMaySeeIt) {
    Enter(Card("handCards", 1), Card("handCards", 101));
    // The side means different things in the two kinds of theft. For StealCard it is the side that
    // loses the card, so side 1 gives up 101 here; for StealEquip it is the side that receives the
    // equipment.
    Play(Evt(Type::StealCard, 1, {101}) + Evt(Type::StealCard, 0, {1}));
    Wait(0.3f);
    EXPECT_THAT(GuidsIn(hand()), ElementsAre(101));
    EXPECT_EQ(self().playerInfo().handcards(0).ownerindex(), 0);
    EXPECT_TRUE(CardIn(enemy().listHandCards->node(), 1).showsBack());
    duelist.Drop(CardIn(hand(), 101));
    EXPECT_EQ(seen.sent.Last<battle::C2SUseCard>().guid(), 101);
}

// The player's own thefts are seen being made; the opponent's fly by too fast to be read, and a toast names them once
// no dialog's title is in its way.
TEST_F(BattleEvents, WhatTheOpponentStealsFromThePlayerIsNamed) {
    Enter(Card("handCards", 1) + Card("handCards", 3) + Card("equips", 2, kEquipment),
          Card("handCards", 101) + Card("equips", 102, kEquipment));
    // Side 1 loses its card and side 0 gains the equipment, so both thefts are the player's own
    // and raise no toast.
    Play(Evt(Type::StealCard, 1, {101}) + Evt(Type::StealEquip, 0, {102}));
    EXPECT_THAT(seen.toasts, IsEmpty());

    // The click opens a dialog that holds the toasts back until the click at the corner closes it.
    Click(CardIn(hand(), 3));
    // Both thefts are the opponent's, although one names side 0 and the other side 1. The unknown
    // guid 404 must add no third toast.
    Play(Evt(Type::StealCard, 0, {1}) + Evt(Type::StealEquip, 1, {2}) + Evt(Type::StealCard, 0, {404}));
    EXPECT_THAT(seen.toasts, IsEmpty());
    ClickAt({5, 5});
    Step();
    const std::string thief = TextOf("enemy/textName");
    EXPECT_THAT(seen.toasts, ElementsAre(Text::Get(BattleText::Stolen, thief, CardConfig::GetItem(kAction)->name),
                                         Text::Get(BattleText::Stolen, thief, CardConfig::GetItem(kEquipment)->name)));
}

TEST_F(BattleEvents, EquipmentIsStolenTakenOffAndGivenBack) {
    Enter(Card("equips", 1, kEquipment), Card("equips", 101, kEquipment));
    const Node& column = self().equipParent->node();
    // The equipment changes sides before it is updated, so the update has to find it under its new
    // holder. A multiple of 2 is shown as x3, one more than the field says.
    Play(Evt(Type::StealEquip, 0, {101}) +
         Evt(Type::UpdateEquip, 0, {}, Card("handCard", 101, kEquipment, "multiple: 2")));
    EXPECT_THAT(GuidsIn(column), ElementsAre(1, 101));
    EXPECT_EQ(TextOf(*CardIn(column, 101).node().FindDeep("textMultiple")), "x3") << "and it stays face up";

    // Removed equipment goes to the central row first, and the event after it brings it back from
    // there into the column.
    Play(Evt(Type::RemoveEquip, 0, {1}));
    EXPECT_THAT(GuidsIn(centralRow()), ElementsAre(1));
    // The numbers of EquipBackToOwner are the side it leaves, the side it returns to and the guid.
    // Card 101 thus ends in the opponent's hand, face down, and not in the equipment column.
    Play(Evt(Type::BattleCardBackToEquip, 0, {1}) + Evt(Type::EquipBackToOwner, 0, {0, 1, 101}));
    EXPECT_THAT(GuidsOf(self().playerInfo().equips()), ElementsAre(1));
    EXPECT_THAT(GuidsOf(self().battleInfo->battlecards()), IsEmpty());
    EXPECT_TRUE(CardIn(enemy().listHandCards->node(), 101).showsBack());
    // The count is matched between the angle brackets of the label's markup, so a 1 inside a
    // larger number does not pass.
    EXPECT_THAT(TextOf("enemy/textHandCardCount"), testing::HasSubstr(">1<"));

    Play(Evt(Type::StealEquip, 1, {1}) + Evt(Type::EquipBackToOwner, 0, {1, 0, 1}));
    Wait(0.3f);
    duelist.Drop(CardIn(hand(), 1));
    // Equipment played from the hand goes out as C2SUseEquip, not as C2SUseCard.
    EXPECT_EQ(seen.sent.Last<battle::C2SUseEquip>().guid(), 1);
}

// Out of the hidden hand, and out of the item bar, whose card shows its face already and turns over all the same.
TEST_F(BattleEvents, AnOpponentsCardTurnsFaceUpAsItIsPlayed) {
    Enter({}, Card("handCards", 101) + Card("items", 102, FirstItemCard()));
    // The rows are held by reference, so each card is looked up in its row before its event takes
    // it away. The view stays the same one while it moves to the centre, which lets the checks
    // follow it through the turn.
    const struct {
        int guid;
        const Node& row;
        std::string event;
        bool faceDown;
    } plays[] = {{101, enemy().listHandCards->node(), Evt(Type::UseCard, 0, {1, 101}), true},
                 {102, *enemy().itemParent, Evt(Type::RemoveHandCards, 1, {102}), false}};
    for (const auto& [guid, row, event, faceDown] : plays) {
        const ViewHandCard& card = CardIn(row, guid);
        const Node& face = card.item->node();
        EXPECT_EQ(card.showsBack(), faceDown) << guid;
        Send(event);
        // The looks fall 0.1, 0.3 and 0.7 seconds after the event. At 0.1 the card still shows the
        // side it started with, at 0.3 its face is up but not yet flat, and at 0.7 it lies at an
        // angle of 0.
        Wait(0.1f);
        EXPECT_EQ(card.showsBack(), faceDown) << guid;
        Wait(0.2f);
        EXPECT_FALSE(card.showsBack()) << guid;
        EXPECT_TRUE(face.rotationY() < -1 && face.rotationY() > -89) << guid << ": " << face.rotationY();
        EXPECT_FALSE(Duelist::screen().isIdle()) << guid << " lies shown a while before the next event";
        Wait(0.4f);
        EXPECT_EQ(face.rotationY(), 0) << guid;
        Click(CardIn(centralRow(), guid));
        EXPECT_TRUE(IsOpen("PanelCardInfo")) << guid;
        PanelManager::inst().ClosePanel("PanelCardInfo");
    }
    EXPECT_THAT(GuidsIn(centralRow()), ElementsAre(101, 102));
}

// Playback holds on each moving card as long as its move takes, and no longer.
TEST_F(BattleEvents, EachMoveHoldsPlaybackForItsOwnTime) {
    Enter(Card("equips", 1, kEquipment),
          Card("equips", 101, kEquipment) + Card("handCards", 102) + Card("handCards", 103, FirstItemCard()) +
              Card("handCards", 104, FirstItemCard()),
          Card("battleCards", 3) + Card("battleCards", 4) + Card("battleCards", 6));
    // Steps frame by frame until playback is idle and returns the time this took. The limit of 5
    // seconds turns a playback that never ends into a failed comparison instead of a hanging test.
    const auto heldFor = [&](const std::string& event) {
        Send(event);
        float seconds = 0;
        for (; !Duelist::screen().isIdle() && seconds < 5; seconds += kFrame) Step();
        return seconds;
    };
    // The order matters, because later moves need what earlier ones left behind: equipment 5 is
    // added, removed to the centre and put back, while 101 and 1 are stolen before they are
    // returned. An unknown guid still holds playback for the usual time of its move, as the two
    // rows with 404 show.
    const struct {
        std::string event;
        float seconds;
    } moves[] = {
        {Evt(Type::Hurt, 0, {0, 5, 101}), 0.3f},
        {Evt(Type::AddEquip, 0, {}, Card("handCard", 5, kEquipment)), 0},
        {Evt(Type::StealEquip, 0, {404}), 0.3f},
        {Evt(Type::StealEquip, 0, {101}), 0.3f},
        {Evt(Type::EquipBackToOwner, 0, {0, 1, 101}), 0.4f},  // it turns its back up on the way
        {Evt(Type::StealEquip, 1, {1}), 0.3f},
        {Evt(Type::EquipBackToOwner, 0, {1, 0, 1}), 0.2f},
        {Evt(Type::EquipBackToOwner, 0, {0, 1, 404}), 0.2f},
        {Evt(Type::RemoveEquip, 0, {5}), 0.3f},
        {Evt(Type::BattleCardBackToEquip, 0, {5}), 0.3f},
        {Evt(Type::BattleCardEnterHand, 0, {3}), 0.4f},
        {Evt(Type::BattleCardIntoDeck, 0, {0, 4}), 0.3f},
        {Evt(Type::RemoveBattleCard, 0, {6}), 0.3f},
        {Evt(Type::StealCard, 1, {102}), 0.4f},
        {Evt(Type::UseCard, 0, {1, 103}), 0.4f},
        {Evt(Type::UseCard, 0, {1, 104}), 0.4f},  // only the card that still shows its back turns over
    };
    // Time is counted in whole frames, so the comparison allows two and a half of them.
    for (const auto& move : moves) EXPECT_NEAR(heldFor(move.event), move.seconds, 2.5f * kFrame) << move.event;
}

TEST_F(BattleEvents, ReplacingAndTakingBackCentralCardsMoveOnlyTheirViews) {
    Enter(Card("items", 5, FirstItemCard()), {}, Card("battleCards", 1) + Card("battleCards", 101));
    // A later snapshot is not the screen's to patch.
    Push<battle::S2CBattleInfo>("info { " + Info({}, {}, Card("battleCards", 1)) + " }");
    // Card 1 is marked temporary before it goes to the hand, and 101 is replaced by two cards that
    // take its place in the row. The last event takes card 5 out of the item bar, although its
    // type speaks of a hand card, and puts 6 into the deck.
    Play(Evt(Type::UpdateBattleCard, 0, {}, Card("handCard", 1, kAction, "isTemp: true")) +
         Evt(Type::ReplaceBattleCard, 101, {}, Card("deckCards", 102) + Card("deckCards", 103)) +
         Evt(Type::BattleCardEnterHand, 0, {1}) + Evt(Type::HandCardEnterDeck, 0, {5}, Card("deckCards", 6)));

    EXPECT_THAT(GuidsIn(centralRow()), ElementsAre(102, 103));
    EXPECT_TRUE(CardIn(centralRow(), 102).showsBack());
    // The views have moved on to 102 and 103, but the snapshot's list still holds 1 and 101. Code
    // that needs the cards on show must therefore not read them from this list.
    EXPECT_THAT(GuidsOf(self().battleInfo->battlecards()), ElementsAre(1, 101));
    // The update lands in the snapshot that the screen was built from. The one pushed later is a
    // separate object in ModelBattle and keeps its card unmarked.
    EXPECT_TRUE(self().battleInfo->battlecards(0).istemp());
    EXPECT_FALSE(ModelBattle::inst().battleInfo->battlecards(0).istemp());
    // A temporary card has an asterisk before its name.
    EXPECT_EQ(CardIn(hand(), 1).item->textName->text(), "*" + CardConfig::GetItem(kAction)->name);
    EXPECT_EQ(self().itemParent->childCount(), 0);
    EXPECT_EQ(TextOf("self/textDeckCount"), "1");
}

TEST_F(BattleEvents, WrongEventsAreSkippedAndPlaybackGoesOn) {
    Enter(Card("handCards", 1) + Card("equips", 2, kEquipment), Card("handCards", 101), Card("battleCards", 3));
    // The whole snapshot is kept as text, so that a change to any field by a wrong event would
    // show in the comparison below.
    const std::string before = self().battleInfo->DebugString();
    constexpr int kUnknown = 777;

    std::string events =
        Evt(Type(41), 0) + Evt(Type(-1), 0) + Evt(Type::Result, 0) + Evt(Type::SelectCards, 1, {kAction});
    // Sides -1 and 2 lie just outside the two valid ones. Types 1 to 40 are tried with both, once
    // with numbers and once without.
    for (int type = 1; type <= 40; ++type)
        for (const int side : {-1, 2}) events += Evt(Type(type), side, {side, 1, 1}) + Evt(Type(type), side);
    // These types need a card in the event, and here it is missing.
    for (const Type type : {Type::DrawCard, Type::AddEquip, Type::AddHandCard, Type::AddItem, Type::UpdateHandCard})
        events += Evt(type, 0);
    // These types look up a guid or an id: the first event leaves the list empty and the second
    // names one that does not exist.
    for (const Type type :
         {Type::RemoveEquip, Type::RemoveHandCards, Type::RemoveBattleCard, Type::BattleCardBackToEquip, Type::UseEquip,
          Type::StealCard, Type::BattleCardEnterHand, Type::StealEquip, Type::TriggerRune})
        events += Evt(type, 0) + Evt(type, 0, {kUnknown});
    // These types read at least two numbers, so a single one is too short.
    for (const Type type :
         {Type::UseCard, Type::BattleCardIntoDeck, Type::AddToken, Type::UpdateToken, Type::RemoveToken})
        events += Evt(type, 0, {0});
    events += Evt(Type::UseCard, 0, {0, kUnknown}) + Evt(Type::UpdateToken, 0, {0, kUnknown, 1}) +
              Evt(Type::RemoveToken, 0, {0, kUnknown}) + Evt(Type::BattleCardIntoDeck, 0, {0, kUnknown});
    // The errors here lie deeper in the event: a known card entering the deck without a
    // replacement, sides numbered 2, and updates whose skill is missing or whose rune has no row.
    events += Evt(Type::HandCardEnterDeck, 0, {1}) + Evt(Type::HandCardEnterDeck, 0, {kUnknown}, Card("deckCards", 9)) +
              Evt(Type::EquipBackToOwner, 0, {0, 2, 2}) + Evt(Type::EquipBackToOwner, 0, {0, 1, kUnknown}) +
              Evt(Type::ReplaceBattleCard, kUnknown, {}, Card("deckCards", 9)) + Evt(Type::UpdateSkill, 0) +
              Evt(Type::UpdateRune, 0, {}, "rune { runeId: 777 coolDown: 2 }") + Evt(Type::ChooseCard, 0, {kUnknown});
    Play(events);

    EXPECT_EQ(log.Take("can't find card guid 777"), 1);
    EXPECT_GT(log.Take("find error RuneConfig777"), 0);
    EXPECT_EQ(self().battleInfo->DebugString(), before);
    EXPECT_THAT(GuidsIn(centralRow()), ElementsAre(3));
    // Card 1 was named by several of the wrong events, so playing it now shows that it is still in
    // the hand and that playback is not stuck.
    duelist.Drop(CardIn(hand(), 1));
    Play(Evt(Type::UseCard, 0, {0, 1}));
    EXPECT_THAT(GuidsOf(self().battleInfo->battlecards()), ElementsAre(3, 1));
}

TEST_F(BattleEvents, ACardOrATokenWithoutARowStillMovesAndCountsAndOnlyItsFaceOrSplashIsLeftOut) {
    constexpr int kUnknown = 777;
    // Id 777 has no row in the card table. Cards 2 and 101 carry it from the start, and card 1
    // takes it on through an update.
    Enter(Card("handCards", 1) + Card("deckCards", 2, kUnknown) + Card("deckCards", 3),
          Card("deckCards", 101, kUnknown));
    const CardItem& face = *CardIn(hand(), 1).item;

    // Card 2 is drawn, played and removed, which leaves one card in the player's deck and card 1
    // alone in the hand. Guids and counts carry these moves, so the missing rows must not stop
    // them.
    Play(Evt(Type::DrawCard, 0, {}, Card("handCard", 2, kUnknown)) + Evt(Type::UseCard, 0, {0, 2}) +
         Evt(Type::RemoveBattleCard, 0, {2}) + Evt(Type::UpdateGraveyard, 0, {kUnknown}) +
         Evt(Type::UpdateHandCard, 0, {}, Card("handCard", 1, kUnknown)) +
         Evt(Type::DrawCard, 1, {}, Card("handCard", 101, kUnknown)));
    EXPECT_EQ(TextOf("self/textDeckCount"), "1");
    EXPECT_EQ(TextOf("self/textGraveyardCount"), "1");
    EXPECT_THAT(TextOf("self/textHandCardCount"), testing::HasSubstr(">1<"));
    EXPECT_THAT(GuidsOf(self().battleInfo->battlecards()), IsEmpty());
    EXPECT_EQ(TextOf("enemy/textDeckCount"), "0");
    EXPECT_THAT(TextOf("enemy/textHandCardCount"), testing::HasSubstr(">1<"));
    EXPECT_EQ(self().playerInfo().handcards(0).cardid(), kUnknown);
    // Without a row there is no name, cost or text to show, and since the cost is unknown the card
    // does not glow as playable.
    EXPECT_TRUE(face.textName->text().empty() && face.textCost->text().empty() && face.textDesc->text().empty());
    EXPECT_FALSE(Glows(CardIn(hand(), 1)));

    // Equipment, items and central cards without a row take their places too.
    Play(Evt(Type::AddEquip, 0, {}, Card("handCard", 5, kUnknown)) +
         Evt(Type::AddItem, 0, {}, Card("handCard", 6, kUnknown)) + Evt(Type::UseCard, 0, {0, 6}) +
         Evt(Type::ReplaceBattleCard, 6, {}, Card("deckCards", 7, kUnknown)) +
         Evt(Type::UpdateBattleCard, 0, {}, Card("handCard", 6, kUnknown, "isTemp: true")));
    EXPECT_THAT(GuidsIn(self().equipParent->node()), ElementsAre(5));
    EXPECT_THAT(GuidsIn(centralRow()), ElementsAre(7));
    // The row now shows 7, but the snapshot still lists 6 in the centre, and the update to 6 finds
    // it there.
    EXPECT_TRUE(self().battleInfo->battlecards(0).istemp());

    // A token without a row is held and counted, shown nowhere, and leaves without a splash.
    Play(Evt(Type::AddToken, 0, {0, kUnknown, 2}));
    // The count comes from the snapshot and not from the views, so rules that read tokens see this
    // one although the list shows nothing.
    EXPECT_EQ(CardRules::GetTokenCount(self().playerInfo(), kUnknown), 2);
    EXPECT_EQ(ShownChildren("self/tokenList"), 0);
    Play(Evt(Type::RemoveToken, 0, {0, kUnknown}));
    EXPECT_FALSE(CardRules::HasToken(self().playerInfo(), kUnknown));
    EXPECT_FALSE(IsShown("self/addAni") || IsShown("self/deAni"));

    EXPECT_GE(log.Take(Format("find error CardConfig{0}", kUnknown)), 1);
    EXPECT_GE(log.Take(Format("find error TokenConfig{0}", kUnknown)), 1);
    // The missing rows are logged as table errors, but no event may be given up on their account.
    EXPECT_FALSE(log.Has("skipped a battle event"));
}

TEST_F(BattleEvents, ASnapshotWithoutTwoSidesLeavesAnEmptyScreenThatAResultStillEnds) {
    PauseServer();
    // The snapshot names one player where the screen needs two, so neither a side nor the turn
    // button is built. The health update for side 1 then has nothing to act on and must do no
    // harm.
    Push<battle::S2CEnterBattle>("info { players { heroId: 101 } }");
    Send(Evt(Type::UpdateHp, 0, {1, 5}));
    EXPECT_FALSE(IsShown("PanelBattle/self") || IsShown("btnEndTurn"));
    // The result must bring up the win button by itself, as it is the one way left out of this
    // screen.
    Push<battle::S2CBattleResult>("result { type: 5 }");
    Click("btnWin");
    WaitForState("Adventure");
}

// Events are handed on, never kept: those that come while no battle screen is open are lost, and an entry into the
// battle under way only replaces the snapshot that the next rebuild reads.
TEST_F(BattleEvents, EventsWithoutAScreenAreLostAndASecondEntryRebuildsNothing) {
    // This card comes before the battle is entered. If the event were kept, 7 would join the hand
    // once the screen opens.
    Send(Evt(Type::DrawCard, 0, {}, Card("handCard", 7)));
    Enter(Card("handCards", 1));
    Wait(1);
    EXPECT_THAT(GuidsIn(hand()), ElementsAre(1));

    // The address is compared after the second entry to show that the same screen is still open,
    // not a new one in its place.
    const PanelBattle* const screen = &Duelist::screen();
    Push<battle::S2CEnterBattle>("info { " + Info(Card("handCards", 2)) + " }");
    Wait(1);
    EXPECT_EQ(&Duelist::screen(), screen);
    EXPECT_THAT(GuidsIn(hand()), ElementsAre(1));
    // The model already holds the new hand with card 2, while the screen goes on showing card 1.
    EXPECT_EQ(ModelBattle::inst().battleInfo->players(0).handcards(0).guid(), 2);
}

}  // namespace
