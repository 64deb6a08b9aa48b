// Where the battle screen puts its parts, whatever the window's shape.
#include "game/tables/CardConfig.h"
#include "platform/scene/Scene.h"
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

// At 4:3 and 21:9 the bars keep to the window's edges as on the hub, and the fighters to the middle.
TEST_F(BattleLayout, TheBarsKeepToTheWindowsEdgesAndTheFightersToTheMiddle) {
    const std::vector<Placed> parts{{"self/BattlePlate", {0, 1}},
                                    {"enemy/BattlePlate", {1, 1}},
                                    {"btnSetting", {1, 1}},
                                    {"self/equipParent", {0, 0.5f}},
                                    {"enemy/equipParent", {1, 0.5f}},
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
