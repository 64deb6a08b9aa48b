// Whole battles against the local server, played through the screen. After every burst of events the client's mirror
// must be the server's state, and the views must show that mirror.
#include <google/protobuf/util/message_differencer.h>

#include "game/models/ModelBattle.h"
#include "game/rules/CardIds.h"
#include "game/tables/CardConfig.h"
#include "game/tables/GameConst.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/ui/battle/cards/CardColumn.h"
#include "game/ui/battle/cards/ViewHandCard.h"
#include "game/ui/battle/screen/PanelBattle.h"
#include "game/ui/battle/side/ViewBattlePlayerInfo.h"
#include "game/ui/battle/widgets/BattleSkillItem.h"
#include "game/ui/battle/widgets/ViewBattleToken.h"
#include "game/ui/battle/widgets/ViewSkill.h"
#include "game/ui/common/cards/CardItem.h"
#include "game/ui/common/layout/CustomHorizontalLayoutGroup.h"
#include "platform/ui/Label.h"
#include "server/battle/Battles.h"
#include "server/battle/Policy.h"
#include "tests/support/Duelist.h"
#include "tests/support/GameTest.h"

namespace {

// Both the stride by which the card table is dealt out and the number of seeds. The seeds' own
// shares run from 0 to 14, so together they reach every row of the table; a larger value makes the
// decks smaller and the battles more.
constexpr int kShares = 15;

using battle::BattleInfo;
using Cards = ViewBattlePlayerInfo::Cards;

// Without what no event tells the client.
BattleInfo Told(BattleInfo info) {
    // The argument is a copy, so clearing fields here leaves the stored record and the live mirror
    // as they were.
    info.clear_turn();
    for (auto& player : *info.mutable_players()) {
        player.clear_choosecardguid();
        player.clear_chooseskillid();
        player.clear_adddamageonce();
    }
    return info;
}

// Returns an empty string when the two agree, and otherwise the differing fields as text, which
// then stands in the failure message. Both sides lose the same fields first, so those can never
// count as a difference.
std::string Differences(const BattleInfo& server, const BattleInfo& client) {
    std::string report;
    google::protobuf::util::MessageDifferencer differencer;
    differencer.ReportDifferencesToString(&report);
    differencer.Compare(Told(server), Told(client));
    return report;
}

// Compares a row with the mirror card by card, order included. The size is asserted rather than
// expected because the loop indexes the views by the mirror's count; the assertion leaves only
// this function, and the caller goes on with its other rows.
void ExpectRow(const Node& row, const Cards& cards, bool faceUp) {
    SCOPED_TRACE(row.path());
    const auto views = ViewHandCard::AllIn(row);
    ASSERT_EQ(std::ssize(views), cards.size());
    for (int at = 0; at < cards.size(); ++at) {
        EXPECT_EQ(views[at]->card().ShortDebugString(), cards[at].ShortDebugString());
        // A hand that lies face down is compared by its card data alone, as there is no face to
        // check.
        if (!faceUp) continue;
        EXPECT_FALSE(views[at]->showsBack());
        EXPECT_EQ(views[at]->item->cardId(), cards[at].cardid());
    }
}

// Checks one player's half of the screen against the mirror, not against the server; the mirror
// itself is compared with the server in ExpectAgreement.
void ExpectSide(ViewBattlePlayerInfo& side) {
    const battle::BattlePlayer& player = side.playerInfo();
    const auto shown = [&](const char* label) { return Player::TextOf(*side.node().FindDeep(label)); };
    ExpectRow(side.listHandCards->node(), player.handcards(), side.isSelf);
    ExpectRow(side.equipParent->node(), player.equips(), true);
    ExpectRow(*side.itemParent, player.items(), true);
    ExpectRow(*side.itemTarget, player.itemcards(), true);
    EXPECT_EQ(std::ssize(side.handViews()), player.handcards_size());
    EXPECT_EQ(shown("textHP"), ToText(player.hp()));
    EXPECT_EQ(shown("textMP"), ToText(player.mp()));
    EXPECT_EQ(shown("textDeckCount"), ToText(player.deckcards_size()));
    EXPECT_EQ(shown("textGraveyardCount"), ToText(player.graveyardcards_size()));
    // The count stands between markup tags, so the brackets are part of what is looked for: with 5
    // cards the text must hold ">5<", which a label showing 15 does not.
    EXPECT_THAT(shown("textHandCardCount"), testing::HasSubstr(Format(">{0}<", player.handcards_size())));

    // Icons and buttons that are in the tree but inactive are passed over. Skills are flattened
    // into id and cooldown in turn, so a skill 7 with cooldown 2 adds 7, 2, and one comparison
    // covers ids, cooldowns and order.
    std::vector<int> icons, tokens, buttons, skills;
    for (const auto* icon : side.node().FindDeep("tokenList")->GetAllInChildren<ViewBattleToken>())
        if (icon->node().activeInHierarchy()) icons.push_back(icon->tokenId());
    for (const auto& token : player.tokens()) tokens.push_back(token.tokenid());
    EXPECT_EQ(icons, tokens);
    for (const auto* button : side.viewSkill->node().GetAllInChildren<BattleSkillItem>())
        if (button->node().activeInHierarchy())
            buttons.insert(buttons.end(), {button->skill.skillid(), button->skill.cooldown()});
    for (const auto& skill : player.skills()) skills.insert(skills.end(), {skill.skillid(), skill.cooldown()});
    EXPECT_EQ(buttons, skills);
}

// The cards that glow are those that the server would accept, and each shows the price that it would take.
void ExpectOffers(stored::BattleRecord record) {
    using Server::Combat::Move;
    // The rules are asked through a duel made from this function's own copy of the record.
    const Server::Combat::Duel duel(record, nullptr);
    const std::vector<Move> legal = duel.LegalMoves();
    // While the player has cards to select from, the hand is not held against the legal moves.
    if (!record.info().players(0).selectcards().empty()) return;
    for (const auto& view : Duelist::self().handViews()) {
        SCOPED_TRACE(view->card().ShortDebugString());
        const auto allows = [&](Move::Kind kind) { return std::ranges::count(legal, Move{kind, view->guid()}) > 0; };
        EXPECT_EQ(view->choosable(), allows(Move::Kind::Choose));
        EXPECT_EQ(view->item->textCost->text(), ToText(duel.CostOf({Move::Kind::PlayCard, view->guid()})));
        // Playing and equipping are separate kinds of move for the server, but the view has one
        // notion of usable for both.
        const bool playable = allows(Move::Kind::PlayCard) || allows(Move::Kind::Equip);
        EXPECT_EQ(view->_usable() && !view->lockState, playable);
        // A card glows for either reason, so one that can only be chosen must glow too. The node's
        // own flag is read, which does not depend on whether its parents are active.
        EXPECT_EQ(view->node().FindDeep("imgUsable")->activeSelf(), playable || view->choosable());
    }
}

class SeededBattle : public GameTest, public testing::WithParamInterface<int> {
protected:
    // A hero with a share of all the game's cards, so that every card is in some deck.
    Server::Fighter MakeHero(int heroId, int share) {
        Server::Fighter hero = Server::Fighter::Hero(heroId, Server::MaxHeroLevel(heroId));
        hero.hp = hero.hpMax = 150;
        hero.mp = 6;
        hero.deal = 5;
        hero.deck.clear();
        const auto cards = CardConfig::list();
        // Share 3 takes rows 3, 18, 33 and so on, so two different shares have no row in common.
        for (size_t at = share; at < cards.size(); at += kShares) hero.deck.push_back(cards[at]->id);
        hero.items = hero.deck;
        const auto runes = RuneConfig::Where([](const auto& rune) { return rune.color == 2; });
        // The first rune is one of colour 2, wrapped round when there are fewer of them than
        // shares: of 10 such runes, share 12 takes number 2. The second is simply the row at the
        // share's index, so the rune table needs at least kShares rows.
        hero.runes = {{runes[share % runes.size()]->id}, {RuneConfig::list()[share]->id}};
        return hero;
    }

    // Starts the battle on the server and plays it to its end, checking everything before each
    // move. The loop stops at the first failure, since later moves would only repeat it.
    void Fight(const Server::BattleSetup& setup) {
        Arrange([&](Server::Session& session) { Server::StartBattle(session, setup); });

        Duelist duelist(*this);
        duelist.WaitForMove();
        for (int move = 1; !duelist.isOver() && !HasFailure(); ++move) {
            SCOPED_TRACE(Format("before move {0}", move));
            const bool isAsked = IsShown("choiceHint") || IsOpen("PanelBattleSelectCards");
            // Moves 11, 22 and so on rebuild the screen. An open choice is also rebuilt on even
            // moves, so that some choices are answered on the screen where they arose and others
            // on one made from a snapshot.
            if (move % 11 == 0 || (isAsked && move % 2 == 0)) {
                RebuildFromSnapshot();
                duelist.WaitForMove();
            }
            ExpectAgreement();
            NoteEventTypes();
            duelist.MakeMove();
        }
        EXPECT_FALSE(log.Has("skipped a battle event"));
        // The end of a battle must also clear the client's mirror.
        EXPECT_FALSE(ModelBattle::inst().battleInfo);
    }

    // Anew each time, as a restart makes a new model.
    void NoteEventTypes() {
        auto& burst = ModelBattle::inst().onBattleEvent;
        // While the model is still the same one, leaving first keeps this to a single
        // subscription, though it is renewed before every move.
        burst.Unsubscribe(&_listener);
        burst.Subscribe(&_listener, [this](const auto& events) {
            for (const auto& event : events) typesSeen.insert(BattleEventType(event.type()));
        });
    }

    void ExpectAgreement() {
        const auto record = Stored<stored::BattleRecord>();
        const BattleInfo& mirror = *ModelBattle::inst().battleInfo;
        // The mirror is compared before the wait, because the data must already be right when the
        // move is due; only the views are given time.
        EXPECT_EQ(Differences(record.info(), mirror), "");
        Wait(0.35f);  // for played items to fade
        ExpectRow(Duelist::screen().battleCardList->node(), mirror.battlecards(), true);
        ExpectSide(Duelist::self());
        ExpectSide(Duelist::enemy());
        ExpectOffers(record);
    }

    // By a reconnect, or by starting the game again once its three reconnects are used up.
    void RebuildFromSnapshot() {
        // Counts over the whole battle: rebuilds 1 to 3 cut the connection, the 4th restarts, and
        // 5 to 7 cut it again.
        if (++_rebuilds % 4 == 0) return Restart();
        // The handle turns null when the old panel is destroyed, which is how the wait below tells
        // the new screen from the old.
        const Handle<PanelBattle> before = Duelist::screen();
        CutConnection();
        WaitUntil([&] { return !before; }, "the screen to be rebuilt");
        log.Take("net error");
    }

    std::set<BattleEventType> typesSeen;

private:
    // Serves only as the key under which the subscription is made and dropped.
    Object _listener;
    int _rebuilds = 0;
};

TEST_P(SeededBattle, TheMirrorAndTheViewsAgreeWithTheServerAfterEveryBurst) {
    const int seed = GetParam();
    // Seeds 4, 9 and 14 play as on a phone. The option has to be set before signing in.
    options.mobile = seed % 5 == 4;
    SignIn();
    const auto monsters = MonsterConfig::list();
    Server::BattleSetup setup{.type = Server::BattleKind::Test, .enemyStarts = seed % 2 == 1};
    setup.self = MakeHero(GameConst::kFirstHeroId + seed, seed);
    // Seeds divisible by 3 meet a monster, counted from the end of the table: seed 3 takes the
    // fourth from last. The others meet a hero counted down from the last one, whose share lies 7
    // further on: seed 10 gives (10 + 7) % 15 = 2.
    setup.enemy = seed % 3 == 0 ? Server::Fighter::Monster(monsters[monsters.size() - 1 - seed]->id)
                                : MakeHero(GameConst::kLastHeroId - seed, (seed + 7) % kShares);
    Fight(setup);
    TakeTheBenchsEmptyFighters();  // a test battle ends on the bench
}

TEST_F(SeededBattle, TheyAlsoAgreeAfterTheEventsThatFewCardsCause) {
    enum {
        FieldKit = 101075,
        Forge = 101085,
        Temper = 101086,
        Pickpocket = 101095,
        Crusade = 101117,
        Humble = 101119,
        TuneUp = 101146
    };
    constexpr int kShapeshifter = 106;
    SignIn();
    Server::Fighter hero = MakeHero(kShapeshifter, 0);
    hero.hp = hero.hpMax = 600;  // long enough for every card to come up, however the deck is shuffled
    hero.mp = 12;
    hero.equips = {CardId::ArcaneQuiver};
    // Only the deck is replaced; the items and runes are still those of share 0. Both sides fight
    // with this same hero, so either may cause the events looked for below.
    hero.deck = {
        Forge,          FieldKit, Temper, TuneUp, Pickpocket, Crusade, Humble, CardId::SplitShot, CardId::Boomerang,
        CardId::Regroup};
    Fight({.type = Server::BattleKind::Test, .self = hero, .enemy = hero});

    using enum BattleEventType;
    EXPECT_THAT(typesSeen,
                testing::IsSupersetOf({AddEquip, AddItem, UpdateEquip, RemoveEquip, BattleCardBackToEquip, StealCard,
                                       BattleCardIntoDeck, EquipBackToOwner, ReplaceBattleCard, BattleCardEnterHand,
                                       UpdateBattleCard, HandCardEnterDeck, ChangeState, ChangeSkill}));
    TakeTheBenchsEmptyFighters();
}

INSTANTIATE_TEST_SUITE_P(, SeededBattle, testing::Range(0, kShares));

}  // namespace
