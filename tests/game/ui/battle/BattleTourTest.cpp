// The battle's stops in the screen tour.
#include "game/core/ModelMessage.h"
#include "game/models/ModelAdventure.h"
#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/Text.h"
#include "game/ui/battle/BattleText.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/HandCardInfo.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/common/cards/CardItem.h"
#include "platform/ui/Label.h"
#include "protocol/mission.pb.h"
#include "server/battle/Battles.h"
#include "server/battle/Board.h"
#include "tests/support/Duelist.h"
#include "tests/support/ScreenTour.h"

namespace {

// Takes pictures of the battle screen in a fixed sequence of states, and checks along the way that
// card texts fit. Most tests begin with StartFight, which signs in, has the server start a
// prepared battle and waits for the player's move; from there they act through the duelist and the
// pointer, and Snap stores the picture under a name. Tests pick hand cards by index, so they
// depend on the deck order that StartFight sets up.
std::vector<int> FirstCardsOf(int type, size_t count) {
    std::vector<int> ids;
    // Ids come in table order, and the result is shorter than `count` when the table has fewer
    // cards of the type. Whoever indexes into it must ask for no more than the table holds.
    for (const auto& card : CardConfig::Where([type](const auto& row) { return row.type == type; }))
        if (ids.size() < count) ids.push_back(card->id);
    return ids;
}

class BattleTour : public ScreenTour {
protected:
    // Snaps `picture` again at 4:3 and at 21:9, then goes back to the reference shape.
    void SnapAtOtherShapes(const std::string& picture) {
        // The first element spells out std::pair to give the list its element type; the second, in
        // bare braces, is converted to it.
        for (const auto& [window, shape] : {std::pair{Vec2{1024, 768}, "-4x3"}, {{2520, 1080}, "-21x9"}}) {
            Scene::inst().SetScreenSize(window);
            // The pointer's place is a share of the window, so it stays at the same relative spot:
            // {512, 268.8} at 4:3 and {1260, 378} at 21:9.
            MoveTo(window * Vec2(0.5f, 0.35f));
            Step();
            Snap(picture + shape);
        }
        // No Step follows, as the tests that call this end here. One that went on would need a
        // Step first, as TheBattlefield does after its own reset.
        Scene::inst().SetScreenSize(Scene::kReferenceSize);
    }
    // A fight in full swing: both sides have tokens, equipment and skills. A crowded one gives each side as many items
    // and pieces of equipment as it can hold.
    void StartFight(bool crowded = false) {
        SignIn();
        Push<adventure::S2CAdventureInfo>(
            "info { id: 101 curFloor: 2 heroInfo { heroId: 101 level: 4 exp: 30 expMax: 120 } }");
        const auto boss = MonsterConfig::First([](const auto& row) { return row.isBoss == 1; });
        Server::BattleSetup setup{.type = Server::BattleKind::Adventure,
                                  .self = Server::Fighter::Hero(101, Server::MaxHeroLevel(101)),
                                  .enemy = Server::Fighter::Monster(boss->id),
                                  .scripted = true};
        // Four different cards, each used once: 0 and 1 are worn by the player, 2 by the opponent,
        // and 3 goes into the player's deck.
        const std::vector<int> equipment = FirstCardsOf(CardKind::Equipment, 4);
        // The deck's own first card stays in front, so the order becomes that card, Duplicate, the
        // equipment, BoneColossus, then the rest. Once the first card is played, Duplicate is at
        // index 0 of the hand. The deck must not be empty, or begin() + 1 would be out of range.
        setup.self.deck.insert(setup.self.deck.begin() + 1, {CardId::Duplicate, equipment[3], CardId::BoneColossus});
        setup.self.deal = 5;
        setup.self.hp -= 20;
        setup.self.equips = {equipment[0], equipment[1]};
        setup.self.items = FirstCardsOf(CardKind::Item, 4);
        setup.self.runes = {{1012, 2}};
        setup.self.tokens = {{TokenId::Souls, 3}, {TokenId::Burn, 2}, {TokenId::Stealth, 1}};
        setup.enemy.equips = {equipment[2]};
        // Added to the tokens that the monster already has, whereas the player's list above is
        // replaced as a whole.
        setup.enemy.tokens.push_back({TokenId::Chill, 1});
        if (crowded) {
            // This replaces the items and equipment set above, on both sides, so it has to come
            // after them. Runes, tokens and the deck stay as they are.
            for (Server::Fighter* side : {&setup.self, &setup.enemy}) {
                side->items = FirstCardsOf(CardKind::Item, Server::Combat::kMaxItems);
                side->equips = FirstCardsOf(CardKind::Equipment, Server::Combat::kMaxEquips);
            }
        }
        Arrange([&](Server::Session& session) { Server::StartBattle(session, setup); });
        duelist.WaitForMove();
    }

    // The result is pushed straight to the client, so no fight has to be played to its end. An
    // empty result leaves isWin at its default of false, which makes it a defeat.
    void Finish(bool won) {
        Push<battle::S2CBattleResult>(won ? "result { isWin: true score: 240 }" : "result {}");
        Wait(1.5f);
    }

    Duelist duelist{*this};
};

TEST_P(BattleTour, TheBattlefield) {
    StartFight();
    duelist.PlayHandCard(0);
    duelist.Play(*ViewHandCard::AllIn(*Duelist::self().itemParent).front());
    Click("self/skill");
    duelist.WaitForMove();
    MoveTo({640, 560});
    Wait(2);
    Snap("PanelBattle");
    for (const auto& [window, picture] :
         {std::pair{Vec2{1024, 768}, "PanelBattle-4x3"}, {{2520, 1080}, "PanelBattle-21x9"}}) {
        Scene::inst().SetScreenSize(window);
        MoveTo(window * Vec2(0.5f, 0.78f));  // where it lies at the reference shape: over nothing
        Step();
        Snap(picture);
    }
    Scene::inst().SetScreenSize(Scene::kReferenceSize);
    Step();

    Hover(*Duelist::self().handViews().at(2));
    Snap("PanelBattle-hover");
    // The pointer first moves 20 up from the card and then jumps, so the drag begins next to the
    // card. The picture is taken while the button is still held.
    Press(*Duelist::self().handViews().at(1));
    MoveTo(CenterOf(*Duelist::self().handViews().at(1)) + Vec2(0, 20));
    MoveTo({330, 330});
    Snap("PanelBattle-drag");
    MoveTo({640, 60});
    Release();

    // The first PlayHandCard(0) used up the card before Duplicate, so index 0 is now Duplicate,
    // which asks for another card.
    duelist.PlayHandCard(0);
    MoveTo({640, 560});
    Snap("PanelBattle-choice");
}

// A toast in the middle of a fight, as when the opponent steals a card.
TEST_P(BattleTour, TheToasts) {
    StartFight();
    MoveTo({640, 250});
    ShowToast(BattleText::Stolen, TextOf("enemy/textName"), CardConfig::GetItem(CardId::BoneColossus)->name);
    Snap("PanelBattle-toast");
}

// As many items and pieces of equipment as a side can hold, at each shape of window.
TEST_P(BattleTour, TheCrowdedBattlefield) {
    StartFight(true);
    MoveTo({640, 250});  // over nothing, so that no card shows its enlarged view
    Snap("PanelBattle-crowded");
    SnapAtOtherShapes("PanelBattle-crowded");
}

// Every item that a side can hold, played in one turn, with cards in the middle row and a full hand.
TEST_P(BattleTour, AllItemsPlayedInOneTurn) {
    StartFight(true);
    duelist.PlayHandCard(0);
    // The row is read anew on each pass, since playing a card changes it. The loop ends only
    // because each played item leaves itemParent.
    while (!ViewHandCard::AllIn(*Duelist::self().itemParent).empty())
        duelist.Play(*ViewHandCard::AllIn(*Duelist::self().itemParent).front());
    MoveTo({640, 250});
    Wait(1);
    Snap("PanelBattle-playedItems");
    SnapAtOtherShapes("PanelBattle-playedItems");
}

// A finished mission's notice steps aside for the hint of a pending choice and for the turn's banner.
TEST_P(BattleTour, TheMissionNoticeStepsAside) {
    StartFight();
    Push<mission::S2CMissionFinish>("heroId: 101 mission { id: 9 targetValue: 4 gold: 70 }");
    duelist.PlayHandCard(0);
    duelist.PlayHandCard(0);  // a card that asks for another one
    MoveTo({640, 560});
    Wait(0.5f);
    Snap("PanelBattle-choice-mission");
    // Answers the pending choice with the first hand card marked as usable. The break matters: one
    // answer is enough, and the click may change the list being walked.
    for (const Handle<ViewHandCard>& card : Duelist::self().handViews())
        if (card->node().FindDeep("imgUsable")->activeInHierarchy()) {
            Click(*card);
            break;
        }
    duelist.WaitForMove();
    MoveTo({640, 560});
    Wait(0.5f);
    Snap("PanelMissionFinish-battle-afterChoice");
    Click("PanelBattle/btnEndTurn");
    WaitFor("enemyTurnAnim");
    // Long enough for the notice to have stepped aside, short enough for the banner still to be in
    // the picture.
    Wait(0.3f);
    Snap("PanelBattle-enemyTurn-mission");
}

TEST_P(BattleTour, TheListsAndTheTips) {
    StartFight();
    for (const auto& [control, picture] : {std::pair{"self/tipsTrigger", "PanelTipsBattleHero-battle"},
                                           {"enemy/tipsTrigger", "PanelTipsBattleMonster-battle"},
                                           {"self/hpTrigger", "PanelTipsString-battle"},
                                           {"self/skill", "PanelTipsSkill-battle"},
                                           {"self/runeItem", "PanelTipsRune-battle"},
                                           {"self/token", "PanelTipsSimple-token"}}) {
        Hover(control);
        Snap(picture);
    }
    Click("self/token");
    Snap("PanelBattle-tokens");
    Click("self/buff/btnClose");

    Click("PanelBattle/btnSetting");
    Snap("PanelGameSetting-battle");
    Click("PanelGameSetting/btnClose");

    Click(*ViewHandCard::AllIn(Duelist::self().equipParent->node()).front());
    Snap("PanelCardInfo-equipment");
    ClickAt({5, 5});

    Click("btnDeck");
    Snap("PanelCardList");
    Click("PanelCardList/btnClose");

    const ViewHandCard& card = *Duelist::self().handViews().at(3);
    // Shown by a direct call, with the node of card 3 and the id of card 0, and hidden the same
    // way, so the pointer plays no part in it.
    Duelist::self().handCardInfo->Show({card.node(), Duelist::self().handViews().at(0)->card().cardid()});
    Snap("PanelBattle-cardInfo");
    Duelist::self().handCardInfo->Hide();

    Open("PanelBattleSelectCards", {std::vector<int>{CardId::Combust, CardId::SwiftBoots, CardId::Twilight}});
    Snap("PanelBattleSelectCards");
}

// Needs no fight: the selection panel is opened only to get one card face, which is filled with
// every card of the table in turn. The checks do not stop at a failure, so a single run names each
// card whose text overflows or lacks glyphs.
TEST_P(BattleTour, EveryCardsTextFitsItsFace) {
    SignIn();
    Open("PanelBattleSelectCards", {std::vector<int>{CardId::Combust}});
    auto& face = Get<CardItem>("offer/cardItem");
    for (const auto card : CardConfig::list()) {
        face.Init(card->id);
        for (Label* label : face.node().GetAllInChildren<Label>())
            EXPECT_FALSE(label->overflows() || label->layout().missingGlyphs() > 0) << card->id << label->text();
    }
}

TEST_P(BattleTour, TheResults) {
    StartFight();
    // Set before Finish, so that the amount is in place when the victory panel opens.
    ModelAdventure::inst().addCoint = 18;
    Finish(true);
    Snap("PanelBattleWin");
    Click("PanelBattleWin/back");

    Open("PanelBattleResult", {Make<battle::BattleResult>("isWin: true score: 240")});
    Wait(1.2f);
    Snap("PanelBattleResult");
    // Nothing is clicked here: the panel goes away by itself, and the defeat must wait until it
    // has gone.
    WaitUntilGone("PanelBattleResult");

    Finish(false);
    Snap("PanelBattleLose");
}

// The tests above are parameterised and would not run without this instantiation.
IN_BOTH_LANGUAGES(BattleTour);

}  // namespace
