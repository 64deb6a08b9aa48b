/*
 * Checks the popups that explain things, the triggers that open and close them, and the rising
 * messages at the top of the screen. The first tests drive a staged control with the pointer and
 * watch which popup is open; the later ones put rows into the tables, open a popup directly and
 * read its labels. Expected numbers come from the rows set in the same test, and the wording comes
 * from the text table by id. The tests of rewards and goods read shipped rows instead, so they
 * hold no fixed names.
 */
#include "game/core/ModelMessage.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/DropConfig.h"
#include "game/tables/HeroIncConfig.h"
#include "game/tables/ItemConfig.h"
#include "game/tables/MonsterConfig.h"
#include "game/tables/RuneConfig.h"
#include "game/tables/SkillConfig.h"
#include "game/tables/TokenConfig.h"
#include "game/ui/common/icons/Reward.h"
#include "game/ui/common/icons/UIViewItem.h"
#include "game/ui/common/tips/Tip.h"
#include "game/ui/common/tips/TipsTrigger.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/battle.pb.h"
#include "protocol/item.pb.h"
#include "tests/game/ui/common/OnBareStage.h"
#include "tests/support/ShippedTables.h"

using testing::ElementsAre;

namespace {

// A point near the window's corner, away from the controls that the tests hover or press.
constexpr Vec2 kNowhere{5, 5};

class Tips : public OnBareStage<> {
protected:
    // The button carries both a tip and a click counter, so a test can tell which of the two a
    // press led to.
    void ShowButtonWithTip() {
        Stage(R"(<Button name="a"/>)");
        SetTip(NodeAt("a"), Tip::Simple("Title", "Text"));
        Get<Button>("a").onClick.Subscribe(&listener, [this] { ++clicks; });
    }

    // The owner given for the tests' subscriptions.
    Object listener;
    int clicks = 0;
};

TEST_F(Tips, OnTheDesktopATipFollowsTheMouseAndLeavesTheClickAlone) {
    ShowButtonWithTip();
    // Counting openings, and not just looking at the end, shows that pressing and releasing does
    // not close the tip and open it again.
    int opened = 0;
    PanelManager::inst().onPanelOpen.Subscribe(&listener, [&] { ++opened; });
    Hover("a");
    EXPECT_THAT(TextsOf("PanelTipsSimple"), ElementsAre("Title", "Text"));
    Press("a");
    Wait(1);
    Release();
    EXPECT_EQ(std::pair(clicks, opened), std::pair(1, 1));
    // The tip lies under or near the pointer, so it must not catch clicks itself.
    EXPECT_FALSE(CanReach("PanelTipsSimple/Root"));

    MoveTo(kNowhere);
    EXPECT_FALSE(IsOpen("PanelTipsSimple"));
}

TEST_F(Tips, OnAPhoneATapClicksAndAHoldShowsTheTipInstead) {
    // The option is set before the button is staged, so the tip is attached on what already counts
    // as a phone.
    options.mobile = true;
    ShowButtonWithTip();
    Click("a");
    // The wait is longer than a hold needs. It shows that letting go early has cancelled the tip
    // and not merely hurried past it.
    Wait(1);
    EXPECT_FALSE(IsOpen("PanelTipsSimple"));

    Press("a");
    EXPECT_FALSE(IsOpen("PanelTipsSimple"));
    Wait(0.3f);
    EXPECT_TRUE(IsOpen("PanelTipsSimple"));
    Release();
    EXPECT_FALSE(IsOpen("PanelTipsSimple"));
    // The count is still 1 from the tap: a release that ends a hold is not a click.
    EXPECT_EQ(clicks, 1);
}

TEST_F(Tips, AClickedTipLetsTheNextClickThroughAndGoesWithIt) {
    Stage(R"(<Button name="beneath"/> <Node name="a" size="100" script="TipsTrigger" triggerType="Click"/>)");
    std::vector<bool> asked;
    Get<TipsTrigger>("a").triggerEvent.Subscribe(&listener, [&](bool show) { asked.push_back(show); });
    Get<Button>("beneath").onClick.Subscribe(&listener, [this] { ++clicks; });
    Click("a");
    // Time alone does not end a clicked tip; it stays until the next press.
    Wait(1);
    EXPECT_THAT(asked, ElementsAre(true));
    // One press elsewhere does two jobs: it asks for the tip to go, and it still reaches the
    // button beneath as a click.
    Press("beneath");
    Release();
    EXPECT_THAT(asked, ElementsAre(true, false));
    EXPECT_EQ(clicks, 1);
}

TEST_F(Tips, ATipIsReplacedWhileItShowsAndGoesWithItsControl) {
    ShowButtonWithTip();
    Hover("a");
    // The pointer has not moved, so the new tip has to take the old one's place at once and not
    // wait for another hover.
    SetTip(NodeAt("a"), Tip::String("Other"));
    EXPECT_FALSE(IsOpen("PanelTipsSimple"));
    EXPECT_EQ(TextOf("PanelTipsString"), "Other");

    NodeAt("a").SetActive(false);
    EXPECT_FALSE(IsOpen("PanelTipsString"));
    // The pointer still rests on the control, so the tip returns once the control is active again.
    NodeAt("a").SetActive(true);
    WaitFor("PanelTipsString");

    // This popup is opened directly, without a trigger. It too has to close when the node it is
    // anchored to is destroyed.
    Open("PanelTipsScore", {NodeAt("a")});
    NodeAt("a").Destroy();
    Step();
    EXPECT_FALSE(IsOpen("PanelTipsString") || IsOpen("PanelTipsScore"));
}

TEST_F(Tips, ATipStandsLeftOfItsAnchorUnlessThereIsNoRoomAndStaysOnScreen) {
    // The corner node fills the first 40 units, so its popup has to go to the right, at x 40, and
    // is held at the top edge, 720. The low node measures 80 x 0.5 = 40 on screen and is centred
    // on 640, so its popup ends at 620 and is held at the bottom edge. Ignoring the scale would
    // give 600.
    Stage(
        R"(<Node name="corner" size="40" anchor="top-left"/> <Node name="low" size="80" scale="0.5" anchor="bottom"/>)");
    Open("PanelTipsScore", {NodeAt("corner")});
    Open("PanelTipsGold", {NodeAt("low")});
    const Rect right = NodeAt("PanelTipsScore/Root").screenRect(), left = NodeAt("PanelTipsGold/Root").screenRect();
    EXPECT_NEAR(right.min.x, 40, 0.01);
    EXPECT_NEAR(right.max.y, 720, 0.01);
    EXPECT_NEAR(left.max.x, 620, 0.01);
    EXPECT_NEAR(left.min.y, 0, 0.01);
}

TEST_F(Tips, APopupWithoutItsRowClosesItself) {
    Node& anchor = Stage();
    for (const char* popup : {"PanelTipsAbility", "PanelTipsAdventure", "PanelTipsItem", "PanelTipsRune",
                              "PanelTipsSkill", "PanelTipsToken"}) {
        // No table has a row -7. The popup has to report that it did not open, and the failed
        // lookup has to be logged once and not repeated.
        EXPECT_FALSE(PanelManager::inst().OpenPanel(popup, {anchor, -7, 1})) << popup;
        EXPECT_EQ(log.Take("find error"), 1) << popup;
    }
}

TEST_F(Tips, MonstersAreRatedAgainstTheHerosLevel) {
    Stage();
    SetRows<MonsterConfig>({{.id = 1, .name = "Imp", .LEVEL = 3, .desc = "Small."}});
    // Both rows are for level 3 and differ in isBoss. The popup is opened with true, so the boss's
    // 30 gold and 40 experience are the ones shown.
    SetRows<DropConfig>(
        {{.id = 1, .level = 3, .gold = 10, .exp = 20}, {.id = 2, .level = 3, .isBoss = 1, .gold = 30, .exp = 40}});
    // The monster is of level 3, so the three cases are a hero of the same level, one above and
    // one below, each with its own text and colour.
    for (const auto& [heroLevel, text, color] :
         {std::tuple{3, 293, Color::green}, {4, 294, Color::white}, {2, 295, Color::red}}) {
        Open("PanelTipsAdventureMonster", {1, heroLevel, true});
        EXPECT_EQ(TextOf("textDifficulty"), Text::Get(text));
        EXPECT_EQ(Get<Label>("textDifficulty").color(), color);
    }
    EXPECT_EQ(TextOf("textCoin") + TextOf("textExp"), "x30x40");

    // Bonuses are fractions shown as whole percentages and cut, not rounded: 0.259 gives 25. As
    // 0.53 has no exact binary form, the cut must still give 53 and not 52.
    Open("PanelTipsBattleMonster", {Make<battle::BattlePlayer>("monsterId: 1 dmgAdd: 0.53 hpAdd: 0.259"), 3});
    EXPECT_THAT(TextsOf("PanelTipsBattleMonster"),
                ElementsAre("Imp", "Lv3", Text::Get(293), "Small.", Text::Get(296, 53), Text::Get(298, 25)));
}

TEST_F(Tips, AHerosTrainingBonusIsItsLevelsRowOrNoneWithoutARow) {
    Stage();
    // The training levels come from the player's own hero with the same id, not from the level in
    // the battle message. Damage level 2 finds 0.259 and shows 25; health level 3 has no row, so
    // it shows 0 and logs the lookup.
    SetRows<HeroIncConfig>({{.id = 1, .dmgInc = 0.04f, .hpInc = 0.05f}, {.id = 2, .dmgInc = 0.259f, .hpInc = 0.5f}});
    ModelPlayer::inst().info = Make<player::PlayerInfo>("heroes { id: 101 damageLevel: 2 healthLevel: 3 }");
    Open("PanelTipsBattleHero", {Make<battle::BattlePlayer>("heroId: 101 level: 4")});
    EXPECT_EQ(TextOf("textDmg"), Text::Get(296, 25));
    EXPECT_EQ(TextOf("textHp"), Text::Get(297, 0));
    EXPECT_EQ(log.Take("find error HeroIncConfig3"), 1);
}

TEST_F(Tips, SkillsTokensAndRunesAreWrittenWithTheirValues) {
    Node& anchor = Stage();
    // The placeholders stand in reverse order to show that values are chosen by index: {1} is 5
    // and {0} is 4.
    SetRows<SkillConfig>({{.id = 1, .name = "Zap", .cost = 2, .cold = 3, .desc = "{1} then {0}", .var = {4, 5}}});
    // A fraction such as 0.25 is written as 25%, while the whole number 3 stays as it is.
    SetRows<TokenConfig>({{.id = 1, .name = "Rage", .desc = "{0} for {1}", .Var = {0.25f, 3}, .isFeature = 1}});
    SetRows<RuneConfig>(
        {{.id = 1, .color = 2, .rarity = "SR", .desc = "{0}", .value0 = {5, 7}, .hero102 = 1, .hero115 = 1}});

    Open("PanelTipsSkill", {anchor, 1});
    EXPECT_THAT(TextsOf("PanelTipsSkill"), ElementsAre("Zap", Text::Get(303) + "2", Text::Get(304, 3), "5 then 4"));

    // The last argument picks the value counted from 1, so 2 takes the 7 out of {5, 7}.
    Open("PanelTipsRune", {anchor, 1, 2});
    EXPECT_EQ(TextOf("PanelTipsRune/textDesc") + TextOf("textColor"), "7" + Text::Get(301));
    EXPECT_EQ(Get<Label>("textRarity").color(), (Color{1, 0.43f, 0}));
    // Two hero columns are set in the rune's row, and each gives one entry in the list.
    EXPECT_EQ(ShownChildren("proList"), 2);

    // The pointer is already down when this popup opens, as in a hold, so letting go has to close
    // it.
    PressAt(kNowhere);
    Open("PanelTipsToken", {anchor, 1});
    EXPECT_THAT(TextsOf("PanelTipsToken"), ElementsAre("Rage", Text::Get(248), "25% for 3"));
    Release();
    EXPECT_FALSE(IsOpen("PanelTipsToken"));
}

TEST_F(Tips, AmongRewardsOnlyAnItemHasANameAndATip) {
    Stage(R"(<UIViewItem name="entry"/>)");
    const auto item = ItemConfig::list()[0];
    auto& entry = Get<UIViewItem>("entry");
    // The last argument decides whether the name is written. Without it an item keeps the space
    // before its count.
    entry.Init(MakeMessage<item::ItemInfo>(1, item->id, 3), false);
    EXPECT_EQ(TextOf("entry"), " x3");
    entry.Init(MakeMessage<item::ItemInfo>(1, item->id, 3), true);
    EXPECT_EQ(TextOf("entry"), item->name + " x3");
    Hover("entry");
    EXPECT_EQ(TextOf("PanelTipsItem"), item->name);

    // The pointer still rests on the entry. Turning it into a reward without a tip has to close
    // the open popup, and the count now stands without the space.
    entry.Init(MakeMessage<item::ItemInfo>(3, 0, 3), true);
    EXPECT_EQ(TextOf("entry"), "x3");
    EXPECT_FALSE(IsOpen("PanelTipsItem"));

    const auto gold = entry.icon->sprite();
    entry.Init(MakeMessage<item::ItemInfo>(77, 0, 1), true);
    EXPECT_EQ(entry.icon->sprite(), gold) << "an unknown kind leaves the icon";
}

TEST_F(Tips, EveryTypeOfGoodsHasItsPictureAndTip) {
    Stage();
    const auto rune = RuneConfig::list()[0];
    const auto item = ItemConfig::list()[0];
    // Only types 2 and 3 look up a row by the value, and they take its picture and its own kind of
    // popup. The others ignore the value and share the simple popup.
    const std::tuple<int, int, std::string, std::string> cases[] = {
        {1, 0, CoinSpritePath(101), "PanelTipsSimple"},
        {2, rune->id, rune->picture, "PanelTipsRune"},
        {3, item->id, item->picture, "PanelTipsItem"},
        {4, 0, CoinSpritePath(107), "PanelTipsSimple"},
        {5, 0, CoinSpritePath(108), "PanelTipsSimple"},
        {6, 0, CoinSpritePath(105), "PanelTipsSimple"},
        {7, 0, "UI/Sprites/Common/wenhao.png", "PanelTipsSimple"}};
    for (const auto& [type, value, picture, popup] : cases) {
        const Reward reward = Reward::OfType(type, value);
        EXPECT_EQ(std::pair(*reward.picture, reward.tip.popup), std::pair(picture, popup));
    }
}

TEST_F(Tips, ToastsRiseOnLinesOfTheirOwnWhichAreUsedAgain) {
    Stage();
    Wait(4);
    // The lane may already have children, so the new lines are found by counting on from here.
    const int lines = NodeAt("PanelTopMessage/lane").childCount();
    ModelMessage::inst().ShowTopMessage("One");
    ModelMessage::inst().ShowTopMessage("Two");
    Step();
    EXPECT_THAT(TextsOf("PanelTopMessage"), ElementsAre("One", "Two"));
    EXPECT_THAT(seen.sounds, ElementsAre("errorcod", "errorcod"));
    // Each reads on its own: neither covers the other at any point of their rise.
    Node& line = NodeAt("PanelTopMessage/lane").child(lines);
    // The two messages take neighbouring children, and are compared at 0, 0.5 and 1 second of
    // their rise.
    const Node& second = NodeAt("PanelTopMessage/lane").child(lines + 1);
    for (int moment = 0; moment < 3; ++moment, Wait(0.5f))
        EXPECT_FALSE(line.screenRect().Overlaps(second.screenRect())) << moment;

    // The fade keeps pace with the rise.
    EXPECT_NEAR(line.alpha(), 1 - line.anchoredPosition().y / 225, 0.01f);
    // The loop has waited 1.5 seconds in all, so 3.1 seconds have passed. By then the line has
    // risen its full 225 and is fully transparent, having lost alpha in step with its height: at
    // 90, for example, it stood at 0.6.
    Wait(1.6f);
    EXPECT_EQ(std::pair(line.alpha(), line.anchoredPosition().y), std::pair(0.f, 225.f));
    // A finished line is taken up again for the third message: it is opaque at once, before any
    // frame, and the lane gains no further child.
    ModelMessage::inst().ShowTopMessage("Three");
    EXPECT_EQ(std::pair(line.alpha(), TextOf(line)), std::pair(1.f, std::string("Three")));
    EXPECT_EQ(NodeAt("PanelTopMessage/lane").childCount(), lines + 2);
}

}  // namespace
