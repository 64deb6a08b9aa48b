// The parts that tutorial steps are made of.
#include "game/core/GameManager.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/TutorialConfig.h"
#include "game/ui/common/guide/UIGuideStep.h"
#include "game/ui/common/guide/UIGuideText.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "tests/support/GameTest.h"
#include "tests/support/ShippedTables.h"

namespace {

// Each test starts signed in, because ShowStep pushes guide data from the server and draws its
// overlay over the hub's controls.
class GuideParts : public GameTest {
protected:
    GuideParts() { SignIn(); }

    // Shows `xml` above the hub as step 1, which step 2 follows.
    UIGuideStep& ShowStep(TutorialConfigItem row, const std::string& xml) {
        // Whatever the caller passes, the row gets id 1 and leads on to 2. That is why the tests
        // read step() == 1 as "still waiting" and step() == 2 as "done".
        row.id = 1;
        row.save = row.flush = 2;
        SetRows<TutorialConfig>({row});
        GameManager::inst().enableGuide = true;
        Push<guide::S2CGuideData>("data { curGuideId: 1 }");
        Node& root = Show(R"(<Node name="overlay" script="Canvas" sortingOrder="4000">)" + xml + "</Node>");
        auto& shown = *root.GetInChildren<UIGuideStep>();
        shown.Init(1);
        Step();
        return shown;
    }

    static int step() { return ModelGuide::inst().curGuideId(); }
};

constexpr const char* kOnHelp = R"(<GuideStep><GuideHighlight target="PanelMain/buttonAsk"/></GuideStep>)";

TEST_F(GuideParts, TheHoleFollowsItsControlAndOnlyAClickInItCounts) {
    UIGuideStep& shown = ShowStep({.backAlpha = 60}, kOnHelp);
    // A second Init with the same id must not build the hole's pieces again, so the number of
    // children is taken before and compared after.
    const int pieces = NodeAt("overlay/highLight").childCount();
    shown.Init(1);
    EXPECT_EQ(NodeAt("overlay/highLight").childCount(), pieces);
    // backAlpha is a percentage: 60 in the row becomes an alpha of 0.6 on the mask.
    EXPECT_FLOAT_EQ(Get<Image>("overlay/left").color().a, 0.6f);

    // The new window size moves the button, and the hole has to be centred on it again within a
    // tenth of a second.
    Scene::inst().SetScreenSize({2100, 900});
    Wait(0.1f);
    const Rect hole = NodeAt("overlay/highLight").screenRect();
    EXPECT_NEAR(hole.center().x, CenterOf("buttonAsk").x, 0.1f);
    EXPECT_NEAR(hole.center().y, CenterOf("buttonAsk").y, 0.1f);

    // Both controls lie outside the hole, so the mask has to swallow these clicks: no step ends
    // and neither panel opens.
    ClickAt(CenterOf("PanelMain/btnSetting"));
    ClickAt(CenterOf("PanelMain/btnAdventure"));
    EXPECT_EQ(step(), 1);
    EXPECT_FALSE(IsOpen("PanelGameSetting") || IsOpen("PanelAdventure"));
    // The hole's rim, which is beside the button.
    ClickAt(hole.min + Vec2(1));
    // The one click did two things: it ended the step and it also reached the button, which opened
    // its panel.
    EXPECT_EQ(step(), 2);
    EXPECT_TRUE(IsOpen("PanelAsk"));
}

TEST_F(GuideParts, AStepWithANamedTargetWaitsForItsScreenAndCountsQuickClicksOnce) {
    UIGuideStep& shown = ShowStep({.targetName = "help"}, kOnHelp);
    // clickTime shows which calls were counted. The second call comes one server second after the
    // first and leaves it alone, while the third comes two seconds after and moves it on. None of
    // them ends the step, since its row has a targetName.
    shown.Next();
    const int64_t first = ModelGuide::inst().clickTime;
    PassServerTime(1);
    shown.Next();
    EXPECT_EQ(ModelGuide::inst().clickTime, first);
    PassServerTime(1);
    shown.Next();
    EXPECT_GT(ModelGuide::inst().clickTime, first);
    EXPECT_EQ(step(), 1);
}

TEST_F(GuideParts, AStepWhoseTargetStaysAwayWaitsForItAndTellsOfIt) {
    // The target belongs to a panel that is still closed, so the highlight has nothing to surround
    // yet.
    ShowStep({}, R"(<GuideStep><GuideHighlight target="PanelShop/btnClose"/><GuideSpeech/></GuideStep>)");
    // After 3 seconds the step is still patient: no speech, no error, and the hub stays blocked.
    // By 8 seconds it has reported the missing target exactly once, and goes on waiting.
    Wait(3);
    EXPECT_FALSE(IsShown("speech") || CanReach("PanelMain/btnAdventure"));
    EXPECT_TRUE(log.Errors().empty());
    Wait(5);
    EXPECT_EQ(step(), 1) << "not saved as done";
    EXPECT_EQ(log.Take("the tutorial cannot find PanelShop/btnClose"), 1);

    // Once the panel exists the same step finds its target and speaks, with no new Init. The id
    // stays 1 because nobody has clicked yet.
    Open("PanelShop");
    WaitFor("speech");
    EXPECT_EQ(step(), 1);
}

TEST_F(GuideParts, AStepOfAnotherStateOrWithoutItsViewShowsNothing) {
    ShowStep({}, R"(<GuideStep state="Battle"><GuideSpeech/></GuideStep>)");
    // The row asks for view 2, but the markup binds a single guideShow, so the step logs the
    // mismatch and must leave both the speech hidden and the hub reachable.
    ShowStep({.step = 2},
             R"(<GuideStep noMask="true"><GuideStep bind="guideShow"><GuideSpeech/></GuideStep></GuideStep>)");
    log.Take("names the view 2 of 1");
    EXPECT_FALSE(IsShown("speech"));
    EXPECT_TRUE(CanReach("PanelMain/btnAdventure"));
}

TEST_F(GuideParts, TheTextIsTypedIntoABoxOfItsSize) {
    // delayTime is the typing time in milliseconds, so the whole text stands after 2 seconds. With
    // ifname set, {0} becomes the player's name.
    ShowStep({.delayTime = 2000, .text = "你好, {0}! Welcome!", .ifname = 1}, "<GuideStep><GuideSpeech/></GuideStep>");
    Wait(0.1f);
    EXPECT_EQ(TextOf("speech/content"), "你好");
    Wait(1.9f);
    EXPECT_EQ(TextOf("speech/content"), "你好, Aldric! Welcome!");
    EXPECT_FLOAT_EQ(NodeAt("speech/content").height(), 39);

    std::string text;
    while (Get<Label>("speech/content").PreferredWidth(text) < 700) text += "字";
    // A delay of 0 shows the text at once. At least 700 units of text in a box 322.8 wide need
    // three lines or more, so the height grows from the 39 of the short greeting to 83.
    Get<UIGuideText>("speech").Show(text, 0);
    EXPECT_EQ(TextOf("speech/content"), text);
    EXPECT_NEAR(NodeAt("speech/content").width(), 322.8f, 0.01f);
    EXPECT_FLOAT_EQ(NodeAt("speech/content").height(), 83);
}

TEST_F(GuideParts, ANamingStepEndsWhenTheServerTakesTheName) {
    ShowStep(
        {},
        R"(<GuideStep><Column script="UIViewChangeName"><Input bind="input"/><Button bind="btnSure"/></Column></GuideStep>)");
    // With an empty input the button must not end the step.
    Click("overlay/btnSure");
    Step();
    EXPECT_EQ(step(), 1);
    // The stored name is one letter shorter than the typed one. As é takes two bytes in UTF-8, the
    // cut has to fall between letters and not inside one.
    Type("overlay/input", "éééééééééé");
    Click("overlay/btnSure");
    WaitUntil([] { return step() == 2; });
    EXPECT_EQ(ModelPlayer::inst().info->name(), "ééééééééé");
}

TEST_F(GuideParts, APassThroughLayerLeavesTheControlsBeneathWorking) {
    // The layer is large enough to cover the button, so the click arrives only if the layer hands
    // it on.
    ShowStep({}, R"(<GuideStep><Node script="UIPassEvent" size="2000"/></GuideStep>)");
    ClickAt(CenterOf("buttonAsk"));
    EXPECT_TRUE(IsOpen("PanelAsk"));
}

TEST_F(GuideParts, AnArrowComesBackToItsPlaceWhateverTheFramesTake) {
    Node& arrow = Show(R"(<Node script="UIGuideArrow" speed="10" rotate="90"/>)");
    // At speed 10 a frame of 5 seconds would carry the arrow 50 units, yet it turns at -2. The
    // next 0.3 seconds would carry it 3 units, yet it stops at 0. Both ends are held, so long
    // frames add no drift.
    Step(5);
    EXPECT_NEAR(arrow.localPosition().x, -2, 0.001f);
    for (const float seconds : {0.15f, 0.15f}) Step(seconds);
    EXPECT_NEAR(arrow.localPosition().x, 0, 0.001f);
}

}  // namespace
