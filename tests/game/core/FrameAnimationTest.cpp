/*
 * Tests the animations that are drawn frame by frame, the players that hold them, and the token,
 * coin and page effects built on top. Frames and finish events are written into one shared list,
 * so their relative order can be checked. The longer effects are sampled at chosen moments on
 * either side of a change, with waits that add up from the moment of Play.
 */
#include <gmock/gmock.h>

#include "game/core/AnimationPlayer.h"
#include "game/core/BuffAnim.h"
#include "game/core/CoinAnim.h"
#include "game/core/EffectPlayer.h"
#include "game/core/PageAnim.h"
#include "game/core/shell/Register.h"
#include "game/tables/TokenConfig.h"
#include "platform/ui/Image.h"
#include "tests/support/UiTest.h"

namespace {

using testing::ElementsAre;

constexpr const char* kLoop = "Anim/101nvwu";
constexpr const char* kEffect = "Anim/hit_fire";

class FrameAnimation : public UiTest {
protected:
    FrameAnimation() { RegisterAllComponents(); }

    UIFrameAnim& ShowCoins(const std::string& attributes) {
        auto& anim = Get<UIFrameAnim>(
            Show(R"(<Image script="UIFrameAnim" textures="Coin/101 Coin/102 Coin/103" playOnAwake="false" )" +
                 attributes + "/>"));
        // The finish event goes into the same list as the frame names, which shows between which
        // two frames it was raised.
        anim.onFinished.Subscribe(&anim, [this] { shown.push_back("end"); });
        return anim;
    }
    // Each step is longer than a frame of the animation, which still advances by one.
    void Watch(UIFrameAnim& anim, int steps) {
        anim.Play();
        // Step 0 records the frame right after Play, before any time passes, so n steps give n + 1
        // names plus the finish events.
        for (int step = 0; step <= steps; ++step) {
            if (step > 0) Step(0.5f);
            shown.push_back(std::filesystem::path(Get<Image>(anim).sprite()->path).stem());
        }
    }

    std::vector<std::string> shown;
};

TEST_F(FrameAnimation, AOneShotShowsItsFirstFrameTwiceAndHidesItselfOnItsLast) {
    UIFrameAnim& anim = ShowCoins(R"(loop="false" autoDisable="true")");
    Watch(anim, 4);
    // Play shows 101, step 1 still shows 101 and step 2 shows 102. Step 3 raises the event while
    // moving to 103, and the name is read afterwards, so "end" comes first. Step 4 stays on 103.
    EXPECT_THAT(shown, ElementsAre("101", "101", "102", "end", "103", "103"));
    EXPECT_FALSE(IsShown(anim));
}

TEST_F(FrameAnimation, ALoopReportsEveryWrap) {
    Watch(ShowCoins(""), 6);
    // After 103 the loop goes straight to 101, so the doubled first frame occurs only at the
    // start, and the event is raised each time 103 is reached.
    EXPECT_THAT(shown, ElementsAre("101", "101", "102", "end", "103", "101", "102", "end", "103"));
}

TEST_F(FrameAnimation, APlayerHoldsOneAnimationOfItsOwnSizeAndSurvivesAMissingOne) {
    // The two child nodes of the template are there to be replaced: after Play the only child is
    // the animation, stretched to the player's size of 90.
    auto& player = Get<AnimationPlayer>(Show(R"(<Node script="AnimationPlayer" size="90"><Node/><Node/></Node>)"));
    player.Play(kLoop);
    EXPECT_EQ(player.node().childCount(), 1);
    EXPECT_TRUE(player.isPlaying());
    EXPECT_EQ(player.anim->node().size(), Vec2(90));

    player.Play("Anim/none");
    // No animation exists after the failed load, and setting the color must still be harmless.
    player.SetColor(Color::black);
    EXPECT_FALSE(player.isPlaying());
    EXPECT_EQ(log.Take("load asset error Anim/none"), 1);
}

TEST_F(FrameAnimation, EffectsOverlapAndAreReusedOnceFinished) {
    auto& player = Get<EffectPlayer>(Show(R"(<Node script="EffectPlayer"/>)"));
    player.Play(kEffect);
    // The first effect is still running, so the second gets its own child and does not restart the
    // first.
    player.Play(kEffect);
    EXPECT_EQ(ShownChildren(player), 2);
    WaitUntil([&] { return ShownChildren(player) == 0; });
    player.Play(kEffect);
    EXPECT_EQ(ShownChildren(player), 1);
    // The third play reuses a hidden child, so there are still two nodes with one of them shown.
    EXPECT_EQ(player.node().childCount(), 2);
}

TEST_F(FrameAnimation, ATokensLabelRisesOverItsSplashFromTheSamePlaceEachTime) {
    auto& buff = Get<BuffAnim>(Show(R"(
        <Node script="BuffAnim" active="false">
          <Node name="splash" bind="animPlayer" script="AnimationPlayer"/>
          <Node bind="target" pos="50 110"/>
          <Node bind="gameObj" pos="0 10"><Image bind="icon"/><Label bind="buffName"/></Node>
        </Node>)"));
    // The type decides the color of the name: 1 gives green and 2 gives red. The second pass also
    // shows that the label starts low again after the first has moved it.
    for (const auto& [type, text] :
         {std::pair{"1", "<color=#00ff00>[Ward]</color>"}, {"2", "<color=#ff0000>[Ward]</color>"}}) {
        buff.Play({.name = "Ward", .bufftype = type, .picture = "UI/Sprites/Coin/101.png"}, kEffect);
        // The splash plays first, and after 0.4 seconds the label is still hidden.
        Wait(0.4f);
        EXPECT_FALSE(IsShown("gameObj"));
        WaitFor("gameObj");
        EXPECT_EQ(TextOf("gameObj"), text);
        EXPECT_EQ(ShownChildren("splash"), 1);
        // The label starts from its own height of 10, so when first seen it must be below 20.
        EXPECT_LT(NodeAt("gameObj").localPosition().y, 20);
        WaitUntilGone(buff);
        EXPECT_NEAR(NodeAt("gameObj").localPosition().y, 110, 1);
        // Only the height is taken from the target: y goes from 10 to 110, while x stays 0
        // although the target is at 50.
        EXPECT_NEAR(NodeAt("gameObj").localPosition().x, 0, 0.01);
    }
}

TEST_F(FrameAnimation, CoinsBurstThenFlyToTheirTargetAndAPageTurnsInAQuarterSecond) {
    Show(R"(
        <Node>
          <Node name="purse" pos="300 200"/>
          <Node name="coins" script="CoinAnim Animator" active="false">
            <state name="CoinAnim"><track target="coin" property="x" keys="0:0 1:-40"/></state>
            <Node name="coin"/>
          </Node>
          <Node name="page" script="PageAnim Animator" aniName="Turn" active="false">
            <state name="Turn"><track property="alpha" keys="0:1 0.25:0"/></state>
          </Node>
        </Node>)");
    auto& page = Get<PageAnim>("page");
    page.playout.Subscribe(&page, [this] { shown.push_back("turned"); });
    page.Play();
    Get<CoinAnim>("coins").target = NodeAt("purse");
    Get<CoinAnim>("coins").Play();
    // The page track lasts 0.25 seconds, so at 0.2 the finish event must not have come yet.
    Wait(0.2f);
    EXPECT_TRUE(shown.empty());
    Wait(1);
    EXPECT_THAT(shown, ElementsAre("turned"));
    EXPECT_FALSE(IsShown("page"));
    // After 1.2 seconds the one-second burst track is over and has left the coin at its last key,
    // -40.
    EXPECT_FLOAT_EQ(NodeAt("coin").localPosition().x, -40);
    // At 2 seconds in all the coin has flown on to the purse at x 300, and the coins have hidden
    // themselves.
    Wait(0.8f);
    EXPECT_NEAR(NodeAt("coin").localPosition().x, 300, 0.1);
    EXPECT_FALSE(IsShown("coins"));
}

}  // namespace
