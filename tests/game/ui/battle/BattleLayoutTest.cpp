// Where the battle screen puts its parts, whatever the window's shape.
#include <ranges>

#include "game/tables/CardConfig.h"
#include "game/tables/TokenConfig.h"
#include "game/ui/battle/widgets/ViewBattleToken.h"
#include "game/ui/common/layout/GiveWay.h"
#include "platform/scene/Scene.h"
#include "protocol/mission.pb.h"
#include "server/battle/Board.h"
#include "tests/game/ui/battle/ScriptedBattle.h"

namespace {

// A part and the edges it keeps to: 0 the left or bottom one, 1 the right or top one, 0.5 the middle.
struct Placed {
    std::string path;
    Vec2 edge;
};

// How far, in units, a part lies from the edges it keeps to.
Vec2 DistanceFromEdges(const Placed& part) {
    const Scene& scene = Scene::inst();
    const Rect rect = Player::NodeAt(part.path).screenRect();
    Vec2 distance;
    for (const Axis axis : {kHorizontal, kVertical}) {
        const float side = part.edge[axis];
        const float ours = side == 0 ? rect.min[axis] : side == 1 ? rect.max[axis] : rect.center()[axis];
        distance[axis] = (ours - scene.screenSize()[axis] * side) / scene.pixelsPerUnit();
    }
    return distance;
}

std::vector<int> ItemCards(int count) {
    std::vector<int> ids;
    for (const auto& card : CardConfig::Where([](const auto& row) { return row.type == CardKind::Item; }))
        if (std::ssize(ids) < count) ids.push_back(card->id);
    return ids;
}

class BattleLayout : public ScriptedBattle {
protected:
    void TearDown() override {
        Scene::inst().SetScreenSize(Scene::kReferenceSize);
        ScriptedBattle::TearDown();
    }

    // `count` cards of `field`, from `firstGuid` on, of the given ids in turn.
    static std::string Cards(const std::string& field, int firstGuid, const std::vector<int>& ids, int count) {
        std::string cards;
        for (int i = 0; i < count; ++i) cards += Card(field, firstGuid + i, ids[i % ids.size()]);
        return cards;
    }

    static std::vector<Rect> RectsOf(const Node& row) {
        std::vector<Rect> rects;
        for (const ViewHandCard* view : ViewHandCard::AllIn(row)) rects.push_back(view->node().screenRect());
        return rects;
    }
};

// At 4:3 and 21:9 the bars keep to the window's edges as on the hub, and the fighters with their equipment to the
// middle.
TEST_F(BattleLayout, TheBarsKeepToTheWindowsEdgesAndTheFightersAndTheirEquipmentToTheMiddle) {
    const std::vector<Placed> parts{{"self/BattlePlate", {0, 1}},
                                    {"enemy/BattlePlate", {1, 1}},
                                    {"btnSetting", {1, 1}},
                                    {"self/equipParent", {0.5f, 0.5f}},
                                    {"enemy/equipParent", {0.5f, 0.5f}},
                                    {"manaCrystal", {0, 0}},
                                    {"self/viewSkill", {0, 0}},
                                    {"self/itemParent", {0, 0}},
                                    {"btnEndTurn", {1, 0}},
                                    {"btnDeck", {1, 0}},
                                    {"self/listHandCards", {0.5f, 0}},
                                    {"enemy/listHandCards", {0.5f, 1}},
                                    {"self/BattleFighter", {0.5f, 0.5f}},
                                    {"enemy/BattleFighter", {0.5f, 0.5f}},
                                    {"cardDragRect", {0.5f, 0.5f}},
                                    {"table", {0.5f, 0}}};
    const std::string cards = Card("handCards", 1) + Card("items", 2, ItemCards(1).front());
    Enter(cards + Card("equips", 3, kEquipment), Card("equips", 103, kEquipment));
    std::vector<Vec2> reference;
    for (const Placed& part : parts) reference.push_back(DistanceFromEdges(part));

    for (const Vec2 window : {Vec2{1024, 768}, Vec2{2520, 1080}}) {
        Scene::inst().SetScreenSize(window);
        Step();
        for (size_t i = 0; i < parts.size(); ++i) {
            const Vec2 distance = DistanceFromEdges(parts[i]);
            EXPECT_NEAR(distance.x, reference[i].x, 0.5f) << parts[i].path << " at " << window.x;
            EXPECT_NEAR(distance.y, reference[i].y, 0.5f) << parts[i].path << " at " << window.x;
        }
    }
}

// On a wide window the equipment stays as near to its fighter, and as large, as on the reference shape, and covers
// neither a fighter nor a bar.
TEST_F(BattleLayout, TheEquipmentHangsBesideItsFighter) {
    const std::vector<int> items = ItemCards(3);
    // As many tokens as fill the row under a plate.
    constexpr int kTokensInARow = 6;
    std::string tokens;
    for (const auto& row : TokenConfig::list() | std::views::take(kTokensInARow))
        tokens += Format("tokens {{ tokenId: {0} intParam: 2 }} ", row->id);
    Enter(Cards("equips", 10, {kEquipment}, Server::Combat::kMaxEquips) + Cards("items", 1, items, 6) + tokens,
          Cards("equips", 110, {kEquipment}, Server::Combat::kMaxEquips) + Cards("items", 101, items, 6) + tokens);
    const auto gapsAndSizes = [this] {
        std::vector<Vec2> measures;
        for (const ViewBattlePlayerInfo* side : {&self(), &enemy()}) {
            const Rect fighter = side->node().FindDeep("animPlayer")->screenRect();
            for (const Rect& card : RectsOf(side->equipParent->node())) {
                const float gap = side->isSelf ? fighter.min.x - card.max.x : card.min.x - fighter.max.x;
                measures.push_back(Vec2{gap, card.size().x} / Scene::inst().pixelsPerUnit());
            }
        }
        return measures;
    };
    const std::vector<Vec2> reference = gapsAndSizes();
    ASSERT_EQ(std::ssize(reference), 2 * Server::Combat::kMaxEquips);
    for (const Vec2 window : {Vec2{1024, 768}, Vec2{2340, 1080}, Vec2{2520, 1080}, Vec2{2560, 1080}}) {
        Scene::inst().SetScreenSize(window);
        Step();
        const std::vector<Vec2> measured = gapsAndSizes();
        for (size_t i = 0; i < measured.size(); ++i) {
            EXPECT_NEAR(measured[i].x, reference[i].x, 0.5f) << "the gap to card " << i << " at " << window.x;
            EXPECT_NEAR(measured[i].y, reference[i].y, 0.5f) << "the width of card " << i << " at " << window.x;
        }
        for (const ViewBattlePlayerInfo* side : {&self(), &enemy()}) {
            std::vector<Rect> around = RectsOf(*side->itemParent);
            for (const ViewBattleToken* token : side->node().FindDeep("tokenList")->GetAllInChildren<ViewBattleToken>())
                if (token->node().activeInHierarchy()) around.push_back(token->node().screenRect());
            for (const char* part : {"BattlePlate", "manaCrystal", "viewSkill"})
                if (const Node* node = side->node().FindDeep(part)) around.push_back(node->screenRect());
            for (const ViewBattlePlayerInfo* fighter : {&self(), &enemy()})
                around.push_back(fighter->node().FindDeep("animPlayer")->screenRect());
            const std::vector<Rect> equipment = RectsOf(side->equipParent->node());
            for (size_t i = 0; i < equipment.size(); ++i)
                for (size_t k = 0; k < around.size(); ++k)
                    EXPECT_FALSE(equipment[i].Overlaps(around[k]))
                        << side->node().name() << " equipment " << i << " over " << k << " at " << window.x;
        }
    }
}

// The items that each side has played this turn, as many as it can hold, lie in two rows before its fighter: none
// covers another one, a fighter, a card in the middle row or in the hand, whatever the window's shape.
TEST_F(BattleLayout, PlayedItemsCoverNoCardAndNoFighter) {
    const std::vector<int> items = ItemCards(3);
    const int count = Server::Combat::kMaxItems;
    Enter(Cards("itemCards", 1, items, count) + Cards("handCards", 20, {kAction}, 5),
          Cards("itemCards", 101, items, count) + Cards("handCards", 120, {kAction}, 7),
          Cards("battleCards", 40, {kAction}, 4));
    for (const Vec2 window : {Scene::kReferenceSize, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        Scene::inst().SetScreenSize(window);
        Step();
        std::vector<Rect> played;
        for (const ViewBattlePlayerInfo* side : {&self(), &enemy()}) {
            const std::vector<Rect> rects = RectsOf(*side->itemTarget);
            ASSERT_EQ(std::ssize(rects), count);
            played.insert(played.end(), rects.begin(), rects.end());
        }
        std::vector<Rect> around = RectsOf(centralRow());
        ASSERT_EQ(std::ssize(around), 4);
        for (const ViewBattlePlayerInfo* side : {&self(), &enemy()}) {
            for (const Rect& card : RectsOf(side->listHandCards->node())) around.push_back(card);
            around.push_back(side->node().FindDeep("animPlayer")->screenRect());
        }
        for (size_t i = 0; i < played.size(); ++i) {
            for (size_t j = i + 1; j < played.size(); ++j)
                EXPECT_FALSE(played[i].Overlaps(played[j])) << i << ", " << j << " at " << window.x;
            for (size_t k = 0; k < around.size(); ++k)
                EXPECT_FALSE(played[i].Overlaps(around[k])) << "item " << i << " over " << k << " at " << window.x;
        }
    }
}

// The notice of a finished mission stands where the hint of a pending choice and the turns' banners show on a wide
// window: it steps aside for each of them, out of sight and out of the pointer's way, and comes back once it has gone.
TEST_F(BattleLayout, TheMissionStripStepsAsideForTheChoiceHintAndTheTurnBanners) {
    Enter(Card("handCards", 1), {}, Card("battleCards", 9, CardId::Duplicate));
    Push<mission::S2CMissionFinish>("heroId: 101 mission { id: 9 targetValue: 4 gold: 20 }");
    Wait(0.5f);
    const Node& strip = NodeAt("PanelMissionFinish/banner");
    const GiveWay& giveWay = Get<GiveWay>("PanelMissionFinish");
    const auto isInSight = [&] { return strip.activeInHierarchy() && giveWay.node().alpha() > 0; };
    ASSERT_TRUE(isInSight() && CanReach("PanelMissionFinish/btnClose"));

    for (const char* part : {"choiceHint", "selfTurnAnim", "enemyTurnAnim"}) {
        SCOPED_TRACE(part);
        if (std::string_view(part) == "choiceHint")
            Send(Evt(Type::ChooseCard, 0, {9}));
        else
            Send(Evt(Type::SwitchTurn, std::string_view(part) == "selfTurnAnim" ? 0 : 1));
        WaitFor(part);
        // Where both would show, the strip would cover the hint or the banner.
        EXPECT_TRUE(strip.screenRect().Overlaps(NodeAt(part).screenRect()));
        Wait(0.25f);
        EXPECT_FALSE(isInSight() || CanReach("PanelMissionFinish/btnClose"));
        if (std::string_view(part) == "choiceHint") {
            EXPECT_TRUE(IsShown(part));
            Send(Evt(Type::ChooseCard, 0, {0}));
        }
        WaitUntilGone(part);
        Wait(0.25f);
        EXPECT_TRUE(isInSight() && CanReach("PanelMissionFinish/btnClose"));
        EXPECT_FLOAT_EQ(giveWay.node().alpha(), 1);
    }

    // On a taller window the strip keeps to the top edge, above the hint, and stays.
    Scene::inst().SetScreenSize({1024, 768});
    Send(Evt(Type::ChooseCard, 0, {9}));
    WaitFor("choiceHint");
    Wait(0.25f);
    EXPECT_FALSE(strip.screenRect().Overlaps(NodeAt("choiceHint").screenRect()));
    EXPECT_TRUE(isInSight() && CanReach("PanelMissionFinish/btnClose"));
    Click("PanelMissionFinish/btnClose");
    EXPECT_FALSE(IsOpen("PanelMissionFinish"));
}

// A side holds up to six items and eight pieces of equipment. The player's item rows rise from the skill bar, the
// opponent's lie in one row above its fighter; none covers another card, a fighter or a bar, whatever the window's
// shape.
struct Crowd {
    int items, equipment;
};

class ItemBar : public BattleLayout, public testing::WithParamInterface<Crowd> {
protected:
    // What an item may not cover: the side's equipment and bars, and both fighters.
    static std::vector<Rect> AroundItems(const ViewBattlePlayerInfo& side) {
        std::vector<Rect> around = RectsOf(side.equipParent->node());
        for (const char* bar : {"manaCrystal", "viewSkill", "BattlePlate"})
            if (const Node* node = side.node().FindDeep(bar)) around.push_back(node->screenRect());
        for (const ViewBattlePlayerInfo* fighter : {&self(), &enemy()})
            around.push_back(fighter->node().FindDeep("animPlayer")->screenRect());
        return around;
    }
};

TEST_P(ItemBar, ItsCardsLieInRowsWhereNoneCoversAnotherOrTheBarsAround) {
    const auto [count, equipment] = GetParam();
    const std::vector<int> items = ItemCards(3);
    Enter(Cards("items", 1, items, count) + Cards("equips", 10, {kEquipment}, equipment) + Card("handCards", 30),
          Cards("items", 101, items, count) + Cards("equips", 110, {kEquipment}, equipment));
    for (const Vec2 window : {Scene::kReferenceSize, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        Scene::inst().SetScreenSize(window);
        Step();
        for (const ViewBattlePlayerInfo* side : {&self(), &enemy()}) {
            const std::vector<Rect> shown = RectsOf(*side->itemParent);
            ASSERT_EQ(std::ssize(shown), count);
            ASSERT_EQ(std::ssize(RectsOf(side->equipParent->node())), equipment);
            const std::vector<Rect> around = AroundItems(*side);
            for (size_t i = 0; i < shown.size(); ++i) {
                for (size_t j = i + 1; j < shown.size(); ++j)
                    EXPECT_FALSE(shown[i].Overlaps(shown[j])) << i << ", " << j << " at " << window.x;
                for (size_t k = 0; k < around.size(); ++k)
                    EXPECT_FALSE(shown[i].Overlaps(around[k]))
                        << side->node().name() << " item " << i << " over " << k << " at " << window.x;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ItemBar,
                         testing::Values(Crowd{3, 3}, Crowd{4, 8}, Crowd{6, 3},
                                         Crowd{Server::Combat::kMaxItems, Server::Combat::kMaxEquips}),
                         [](const auto& crowd) {
                             return Format("{0}Items{1}Equipment", crowd.param.items, crowd.param.equipment);
                         });

}  // namespace
