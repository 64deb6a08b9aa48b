/*
 * Checks the scene as a player meets it: component hooks, routines, tweens, layout, pointer events
 * and painting. The tests build nodes from markup, move time on with Step or Wait, and compare
 * what the nodes then hold. Probe and Hooks append what happens to them to one shared string,
 * which Heard hands over and empties, so each comparison covers only what came since the last one.
 * The scene is a singleton, so it is cleared after each test, and the string after that.
 */
#include "platform/scene/Scene.h"

#include "platform/graphics/DrawList.h"
#include "platform/scene/Pointer.h"
#include "platform/template/ComponentRegistry.h"
#include "platform/time/Tween.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "tests/support/UiTest.h"

namespace {

std::string heard;

// Notes what happens to it.
class Probe : public Component, public PointerHandler {
public:
    void Note(const std::string& what) { heard += node().name() + "." + what + " "; }

    Routine Count(int steps) {
        for (int step = 1; step <= steps; ++step) {
            co_await Seconds(0.1f);
            Note(ToText(step));
        }
    }
    Routine Await(Routine inner) {
        // The inner routine may belong to another component, so this one has to be resumed even if
        // that component goes away first.
        co_await std::move(inner);
        Note("after");
    }
    Routine DestroyItself() {
        co_await NextFrame();
        node().Destroy();
        // Destroying the node does not cut the routine off at once. It runs on to its next
        // co_await, and the node's name can still be read here, but it is not resumed after that.
        Note("last");
        co_await NextFrame();
        Note("never");
    }
    Routine Fail() {
        co_await NextFrame();
        throw std::runtime_error("mistake");
    }

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    bool AcceptsPointer(Vec2) const override { return accepts; }
    bool accepts = true;
};

class Hooks : public Probe {
    void OnCreate() override { Note("create"); }
    void OnStart() override { Note("start"); }
    void OnUpdate(float) override { Note("update"); }
    void OnDestroy() override { Note("destroy"); }
};

class SceneTest : public UiTest {
protected:
    SceneTest() { RegisterComponents<Probe, Hooks>(); }
    // Runs after TearDown, so it also drops the "destroy" notes that clearing the scene produces.
    // Left in the global, they would show up in the next test.
    ~SceneTest() override { heard.clear(); }
    void TearDown() override { Scene::inst().Clear(); }

    static std::string Heard() { return std::exchange(heard, {}); }
    static bool Near(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y) < 0.01f; }
};

TEST_F(SceneTest, HooksRunInOrderAndOnlyWhileShown) {
    const Handle<Node> root =
        Show(R"(<Node name="a" script="Hooks"><Node name="b" script="Hooks" active="false"/></Node>)");
    // Children are created before their parents. The inactive b is created too, but gets no start
    // or update until it is shown.
    EXPECT_EQ(Heard(), "b.create a.create a.start a.update ");
    NodeAt("b").SetActive(true);
    Get<Hooks>("a").SetEnabled(false);
    Step();
    EXPECT_EQ(Heard(), "b.start b.update ");
    const Handle<Node> child = NodeAt("b");
    root->Destroy();
    // Destruction goes the other way, parent first, and is heard without another Step. Handles to
    // both nodes turn false.
    EXPECT_EQ(Heard(), "a.destroy b.destroy ");
    EXPECT_FALSE(root || child);
    Step();
    EXPECT_EQ(Heard(), "");
}

TEST_F(SceneTest, ANodeMayDestroyItselfInItsOwnClickTweenOrRoutine) {
    Show(
        R"(<Node><Node name="button" script="Button" size="99"/><Node name="mover"/><Node name="runner" script="Probe"/></Node>)");
    auto& button = Get<Button>("button");
    button.onClick.Subscribe(&button, [&] { button.node().Destroy(); });
    // Subscribed after the handler that destroys the button, so it must be skipped although the
    // click is still being delivered.
    button.onClick.Subscribe(&button, [] { FAIL(); });
    Click("button");

    Node& mover = NodeAt("mover");
    Tween::Move(mover, {9, 9}, 0.1f).OnComplete(&mover, [&] { mover.Destroy(); });
    // Ends at the same moment as the move above, whose completion destroys the node, so this
    // completion must not come.
    Tween::Fade(mover, 0, 0.1f).OnComplete(&mover, [] { FAIL(); });
    auto& runner = Get<Probe>("runner");
    runner.StartRoutine(runner.DestroyItself());
    Wait(1);
    EXPECT_EQ(Heard(), "runner.last ");
    // The unnamed root is found by its element's name. All three children are gone, each by its
    // own doing.
    EXPECT_EQ(NodeAt("Node").childCount(), 0);
}

TEST_F(SceneTest, WhoeverAwaitsARoutineGoesOnWhenItsObjectEndsOrItThrows) {
    Show(R"(<Node><Node name="outer" script="Probe"/><Node name="inner" script="Probe"/></Node>)");
    auto& outer = Get<Probe>("outer");
    // The counting routine is made by inner but awaited by outer. Two steps of 0.1 seconds pass
    // before inner is destroyed, which gives "inner.1 inner.2", and then outer goes on as if the
    // count had ended.
    const RoutineHandle routine = outer.StartRoutine(outer.Await(Get<Probe>("inner").Count(9)));
    Wait(0.2f);
    NodeAt("inner").Destroy();
    Wait(1);
    EXPECT_EQ(Heard(), "inner.1 inner.2 outer.after ");
    EXPECT_FALSE(routine.running());

    outer.StartRoutine(outer.Await(outer.Fail()));
    // Stopped before its first wait is over, so "outer.1" is never heard.
    outer.StartRoutine(outer.Count(1)).Stop();
    Wait(1);
    EXPECT_EQ(Heard(), "outer.after ");
    // The exception doesn't reach the awaiting routine, which still notes "after". It is logged
    // once instead.
    EXPECT_EQ(log.Take("mistake"), 1);
}

TEST_F(SceneTest, TweensWaitPauseAndAreKilledWithoutCompleting) {
    Node& node = Show("<Node/>");
    // Of the first second, half is delay, so the move stands at 50 when it is paused. The five
    // paused seconds add nothing, and the last quarter brings it to 75.
    const Tween move = Tween::Move(node, {100, 0}, 1).SetDelay(0.5f).SetEase(Ease::Linear);
    move.OnComplete(&node, [] { FAIL(); });
    Wait(1);
    move.Pause();
    Wait(5);
    move.Resume();
    // The scale tween ends in the same step that takes the move to 75 and then kills everything.
    // The move therefore stays there and never completes.
    Tween::Scale(node, 2, 0.25f).OnComplete(&node, [] { Tween::KillAll(); });
    Step(0.25f);
    Wait(1);
    EXPECT_NEAR(node.anchoredPosition().x, 75, 0.1);
    EXPECT_EQ(node.scale(), Vec2(2));

    Tween::Shake(node, {10, 0}, 0.3f);
    Step();
    EXPECT_GT(node.anchoredPosition().x, 76);
    // Begun while the first shake still holds the node off its place. The node must come to rest
    // at 75 again, so the second shake may not take the displaced position for its resting place.
    Tween::Shake(node, {10, 0}, 0.3f);
    Wait(1);
    EXPECT_NEAR(node.anchoredPosition().x, 75, 0.1);
}

TEST_F(SceneTest, AShakeSwingsBackLessFarEachTimeAndTurnsOnlyAsItsRandomnessLets) {
    Node& node = Show("<Node/>");
    // Where it is when each swing turns, and at the end.
    const auto turns = [&](float randomness) {
        // Lasts 0.3 seconds, so steps of 0.1 land where the swings turn. The strength has no y
        // part, so y must stay 0 whatever the randomness.
        Tween::Shake(node, {10, 0}, 0.3f, 10, randomness);
        std::vector<float> xs;
        for (int swing = 0; swing < 3; ++swing) {
            Step(0.1f);
            xs.push_back(node.anchoredPosition().x);
            EXPECT_EQ(node.anchoredPosition().y, 0);
        }
        // One step beyond the end, after which the node must be back at exactly its starting
        // place.
        Step(0.1f);
        EXPECT_EQ(node.anchoredPosition(), Vec2(0));
        return xs;
    };
    bool turnedAside = false;
    for (int shake = 0; shake < 5; ++shake) {
        const std::vector<float> straight = turns(0), free = turns(90);
        // Without randomness a first turn at 10 would be followed by one at about -6.67 and a
        // third at 0: each swing goes to the other side and loses a third of the full strength.
        EXPECT_NEAR(straight[1], -straight[0] * 2 / 3, 0.02);
        EXPECT_NEAR(straight[2], 0, 0.02);
        EXPECT_LE(std::abs(free[1]), 10 * 2 / 3.f + 0.02f);
        // The sum is zero for a straight swing. Chance may turn a free swing only a little, so one
        // clear case among the five shakes is enough.
        turnedAside |= std::abs(free[1] + free[0] * 2 / 3) > 0.5f;
    }
    EXPECT_TRUE(turnedAside);
}

TEST_F(SceneTest, AnAnimatorFollowsItsKeysAndStopsAtTheLast) {
    Node& node =
        Show(R"(<Node script="Animator"><state name="Rise"><track target="n" property="y" keys="0:10 1:30 2:0"/></state>
                           <Node name="n" pos="5 0"/></Node>)");
    auto& animator = *node.Get<Animator>();
    animator.Play("Rise");
    Step(1.5f);
    // Halfway between the key of 30 at one second and the key of 0 at two, hence 15. The track
    // drives y alone, so x keeps its 5.
    EXPECT_EQ(NodeAt("n").anchoredPosition(), Vec2(5, 15));
    EXPECT_LT(animator.normalizedTime(), 1);
    Step(9);
    EXPECT_EQ(NodeAt("n").anchoredPosition(), Vec2(5, 0));
    EXPECT_GE(animator.normalizedTime(), 1);
}

TEST_F(SceneTest, PlacesHoldInAnyWindowAndAcrossReparenting) {
    Show(R"(<Node anchor="fill"><Node name="corner" anchor="top-right" pos="-10 -20" size="100 50"/>
              <Node name="turned" pos="144 72" scale="2" rotate="90"><Node name="leaf" pos="36 0" size="10"/></Node></Node>)");
    Scene::inst().SetScreenSize({2560, 1920});
    // A unit is two pixels in this window. The right edge is 2560 - 10 * 2 = 2540, and the left
    // one 100 units further in, at 2340.
    EXPECT_EQ(NodeAt("corner").screenRect(), (Rect{{2340, 1780}, {2540, 1880}}));

    Node& leaf = NodeAt("leaf");
    // The leaf's 36 is doubled and turned a quarter to (0, 72). Added to (144, 72) that makes
    // (144, 144), which is (2, 2) at 72 units to one of world space.
    EXPECT_TRUE(Near(leaf.worldPosition(), {2, 2}));
    const Rect before = leaf.screenRect();
    leaf.SetParent(NodeAt("corner"), Keep::WorldPlacement);
    EXPECT_TRUE(Near(leaf.screenRect().min, before.min) && Near(leaf.screenRect().max, before.max));
    // The leaf is now a child of the corner, so this would close a loop in the tree.
    EXPECT_THROW(NodeAt("corner").SetParent(leaf), std::invalid_argument);
}

TEST_F(SceneTest, LayoutsFitTheirContentAndShareWhatIsLeft) {
    Node& column = Show(R"(
        <Column width="200" padding="10" spacing="4" stretch="true">
          <Row name="row"><Node size="30 20"/><Node name="rest" grow="1" height="8"/></Row>
          <Node size="50" active="false"/>
          <Label name="text" text="a"/>
          <Grid name="grid" spacing="10"><Node size="100" scale="0.5"/><Node size="50"/><Node size="50"/><Node name="last" size="50"/></Grid>
        </Column>)");
    // The padding leaves 180 of the 200, and the fixed node takes 30 of that.
    EXPECT_EQ(NodeAt("rest").width(), 150);
    // The first cell counts as 50 because of its scale. Three cells and two gaps make 170, so the
    // fourth wraps, and two lines with a gap are 110 high.
    EXPECT_EQ(NodeAt("grid").size(), Vec2(180, 110));
    // The block of 170 is centred in the grid. Its left edge is at -85, and half a cell further is
    // -60.
    EXPECT_EQ(NodeAt("last").localPosition(), Vec2(-60, -30));

    const float line = NodeAt("text").height(), height = column.height();
    // Padding above and below, the row, the text and the grid, with two gaps. The inactive node
    // takes neither room nor a gap.
    EXPECT_FLOAT_EQ(height, 20 + 20 + 4 + line + 4 + 110);
    Get<Label>("text").SetText("a text that needs two lines");
    column.RebuildLayout();
    EXPECT_NEAR(column.height(), height + line, 0.1);
}

TEST_F(SceneTest, ALabelShrinksToItsBoxAndTellsWhenThatIsNotEnough) {
    auto& label = *Show(R"(<Label size="120 26" text="Rather long name"/>)").Get<Label>();
    EXPECT_FALSE(label.overflows());
    EXPECT_LE(label.layout().size().x, 120);
    label.SetText("Far too long a name for so small a box");
    EXPECT_TRUE(label.overflows());
}

TEST_F(SceneTest, PointerEventsBubbleAndADragEndsWithUpClickEnd) {
    Show(R"(<Node name="card" script="Probe" size="300"><Node name="art" solid="true" size="50"/></Node>)");
    // The art handles no events itself, so they go up to the card. The pointer moves 100 and is
    // still on a card that reaches 150 from its middle, so a click comes too.
    Drag("art", CenterOf("art") + Vec2(100, 0));
    EXPECT_EQ(Heard(), "card.down card.begin card.up card.click card.end ");
    Drag("card", Vec2(5, 5));
    // This drag ends off the card, so there is no click.
    EXPECT_EQ(Heard(), "card.down card.begin card.up card.end ");
}

TEST_F(SceneTest, HitsGoFrontToBackByCanvasAndSkipWhatLetsThePointerThrough) {
    Show(R"(<Node>
              <Node name="top" script="Canvas Probe" sortingOrder="5" size="99"/>
              <Node name="low" solid="true" size="99"/>
              <Node name="high" solid="true" size="99"/>
              <Node blocksRaycasts="false"><Node solid="true" size="99"/></Node>
              <Node clip="true" size="9" pos="40 0"><Node solid="true" size="200"/></Node>
            </Node>)");
    const Vec2 middle = CenterOf("top");
    // The canvas order puts top first although it is the earliest sibling; among the rest the
    // later sibling is in front. The last node covers the middle, but its parent clips it to a
    // strip around x = 40, so it is not hit.
    EXPECT_EQ(Pointer::HitAll(middle), (std::vector{&NodeAt("top"), &NodeAt("high"), &NodeAt("low")}));
    Get<Probe>("top").accepts = false;
    NodeAt("low").SetAsLastSibling();
    EXPECT_EQ(Pointer::Hit(middle), &NodeAt("low"));
}

TEST_F(SceneTest, APatchedFrameEqualsOnePaintedAfreshAndAStillOneIsNotDrawn) {
    Show(
        R"(<Node><Image name="box" sprite="white" size="50"><Label name="a" text="12"/></Image><Label name="b" text="34"/></Node>)");
    Scene& scene = Scene::inst();
    const auto corners = [&] {
        // Textures are left out of the comparison; only positions and colours count.
        std::vector<std::tuple<float, float, uint32_t>> all;
        for (const Quad& quad : scene.drawList().quads())
            for (const Vertex& corner : quad) all.emplace_back(corner.position.x, corner.position.y, corner.color);
        return all;
    };
    // The changes build on each other. The box vanishes, the label beside it turns in the
    // meantime, and then the box returns, so patching must cope with parts that go and come back.
    const std::function<void()> changes[] = {[] {
                                                 NodeAt("box").SetAnchoredPosition({30, 7});
                                             },
                                             [] { Get<Label>("a").SetText("567"); },
                                             [] { NodeAt("b").SetAlpha(0.5f); },
                                             [] { NodeAt("box").SetAlpha(0); },
                                             [] { NodeAt("b").SetRotation(20); },
                                             [] { NodeAt("box").SetAlpha(1); }};
    scene.Paint();
    for (const auto& change : changes) {
        const auto before = corners();
        change();
        Step();
        EXPECT_TRUE(scene.Paint());
        const auto patched = corners();
        EXPECT_NE(patched, before);
        Step();
        EXPECT_FALSE(scene.Paint());
        // Setting the size, even to the same value, makes the next Paint start afresh, which gives
        // the frame to compare the patched one with.
        scene.SetScreenSize(scene.screenSize());
        scene.Paint();
        EXPECT_EQ(patched, corners());
    }
}

}  // namespace
