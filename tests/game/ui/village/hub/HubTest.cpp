/*
 * Plays the village hub as a client would: each test signs in, clicks nodes by name or path, and
 * reads the outcome from texts, visibility, open panels, sounds, logs and reported events. State
 * reaches the client in two ways. Push hands it one server message directly, while Arrange edits
 * the server's session, which the client learns of when the account is pushed or a new day sends
 * it again. PassServerTime moves the clock for whatever depends on hours or days. Results that
 * need a reply or a later refresh are awaited with WaitUntil or WaitFor, not checked at once.
 */
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/LocalData.h"
#include "game/core/ModelSystem.h"
#include "game/models/ModelAdventure.h"
#include "game/models/ModelGuide.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/Gift.h"
#include "game/tables/GiftConfig.h"
#include "game/tables/Text.h"
#include "game/ui/village/hub/PanelGameSetting.h"
#include "game/ui/village/hub/PanelMain.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/window/Window.h"
#include "protocol/rank.pb.h"
#include "server/core/Calendar.h"
#include "server/core/Lists.h"
#include "server/core/Profile.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

class Hub : public GameTest {
protected:
    // The overlay stays closed, so that the hub's own part of a step can be seen.
    void GoToStep(int step) {
        // The guide is enabled and its step delivered before checkGuide runs, because that call is
        // what makes the open hub apply the step; without it the hub would have to be reopened.
        GameManager::inst().enableGuide = true;
        Push<guide::S2CGuideData>(Format("data {{ curGuideId: {0} }}", step));
        PanelManager::inst().GetPanel<PanelMain>()->checkGuide();
    }
    // The result keeps the order of the names passed in, so an expected list must follow the same
    // order. A name that fails CanReach is left out, and an empty result means that nothing asked
    // about can be reached.
    static std::vector<std::string> Reachable(const std::string& page, const std::vector<std::string>& names) {
        std::vector<std::string> reachable;
        for (const std::string& name : names)
            if (CanReach(page + "/" + name)) reachable.push_back(name);
        return reachable;
    }
};

TEST_F(Hub, EveryButtonLeadsToItsScreenAndReportsItsEvent) {
    SignIn();
    // An empty event means that the button's report is not checked, only its screen.
    struct Way {
        std::string button, screen, event = {};
    };
    // The watcher is local to one call, so its subscription ends with it. It is declared after the
    // list that its handler writes to and therefore dies first, leaving no handler with a dangling
    // reference.
    const auto follow = [&](const Way& way) {
        std::vector<std::string> opened;
        const Object watcher;
        PanelManager::inst().onPanelOpen.Subscribe(&watcher,
                                                   [&](const std::string& screen) { opened.push_back(screen); });
        // Events seen for earlier buttons are dropped, so that a report can't be credited to the
        // wrong click.
        seen = {};
        Click(way.button);
        Wait(0.1f);
        // The screen has to be among those opened, not the sole one, since a click may open others
        // along with it.
        EXPECT_TRUE(std::ranges::count(opened, way.screen) > 0) << way.button;
        EXPECT_TRUE(way.event.empty() || ReportedToBoth(way.event)) << way.button;
        // The screen is closed again so that it doesn't lie over the next button in the table.
        PanelManager::inst().ClosePanel(way.screen);
    };
    for (const Way& way : std::vector<Way>{{"btnTask", "PanelTask"},
                                           {"btnAdventure", "PanelAdventure"},
                                           {"btnProfession", "PanelHeroInfo"},
                                           {"btnRuneStone", "PanelRuneStone", "act_click_rune"},
                                           {"btnRuneBox", "PanelRuneBox", "act_click_runechest"},
                                           {"btnEmployee", "PanelEmployee"},
                                           {"btnCollection", "PanelCollection"},
                                           {"buttonAchievement", "PanelAchievement"},
                                           {"btnGold", "PanelWatchgetGold", "act_click_goldexchange"},
                                           {"btnAddGold", "PanelGetGold", "act_click_diamondobtain"},
                                           {"btnMonthCard", "PanelMonthCard", "act_click_monthlycard"},
                                           {"btnSignIn", "PanelSignIn", "act_click_dailysignin"},
                                           {"btnSevenDay", "PanelSevenDay", "act_click_7days"},
                                           {"btnCz", "PanelFirstRecharge", "act_click_firstpurchase"},
                                           {"btnMail", "PanelMail", "act_click_notice"},
                                           {"btnMiner", "PanelMiner", "act_click_runehouse"},
                                           {"btnGift", "PanelGift", "act_click_goldbox"},
                                           {"btnShop", "PanelShop"}})
        follow(way);

    // The buttons of the second list are followed after this turn of the page. btnShop is in both
    // lists, so it is tried once on either side of the turn.
    Click("PanelMain/btnDown");
    EXPECT_TRUE(Heard("mainturn") && !IsOpen("PanelVillage1") && !IsShown("btnDown"));
    for (const Way& way : std::vector<Way>{{"btnArena", "PanelArenaSignUp"},
                                           {"btnHeroGround", "PanelHeroGround"},
                                           {"btnDungeon", "PanelDungeon"},
                                           {"btnLadder", "PanelLadder"},
                                           {"btnShop", "PanelShop"}})
        follow(way);
    Click("PanelMain/btnUp");
    EXPECT_TRUE(IsOpen("PanelVillage1") && !IsOpen("PanelVillage2"));
}

// The purse starts at 5 and 60 waits after two hours, so collecting must give 65. The second click
// on the button then finds nothing to collect and opens no panel.
TEST_F(Hub, GoldGathersWhileTheHubIsOpenAndIsCollectedOnce) {
    SignInWith({.gold = 5});
    PassServerTime(2 * Server::kHour);
    // The amount is awaited because the hub refreshes it on its own; nothing here reopens the
    // panel.
    WaitUntil([] { return TextOf("textReceiveGold") == "60"; });
    Click("btnGold");
    EXPECT_EQ(TextOf("mGold"), "60");
    // The advert button is missing here because options.mobile isn't set, as it is in the advert
    // test.
    EXPECT_FALSE(IsShown("btnWatch"));
    Click("PanelWatchgetGold/btnSure");
    WaitUntil([] { return TextOf("PanelMain/textGold") == "65"; });
    EXPECT_TRUE(IsShown("goldAnim"));
    EXPECT_FALSE(IsShown("goldRedPoint"));
    Click("btnGold");
    EXPECT_FALSE(IsOpen("PanelWatchgetGold"));
    WaitUntilGone("goldAnim");
}

// Gold waits from the moment of sign-in, which the red point shows, yet with 0 in the purse the
// button is grey and ignores the click. A single coin is enough to make it work.
TEST_F(Hub, AnEmptyPurseCannotPressTheGoldButtonWhileGoldWaits) {
    SignInWith({.gold = 0});
    EXPECT_TRUE(IsShown("goldRedPoint"));
    Click("btnGold");
    EXPECT_FALSE(IsOpen("PanelWatchgetGold"));
    EXPECT_TRUE(NodeAt("btnGold").grey());

    SetBalance(Server::Currency::Gold, 1);
    WaitUntil([] { return TextOf("PanelMain/textGold") == "1"; });
    Click("btnGold");
    EXPECT_TRUE(IsOpen("PanelWatchgetGold"));
}

TEST_F(Hub, AnAdvertDoublesTheGold) {
    // The option has to be set before signing in, so that the hub is built for a mobile device.
    options.mobile = true;
    SignInWith({.gold = 1});
    Click("btnGold");
    Click("btnWatch");
    // The purse goes from 1 to 41: the 40 added is twice the 20 that waits at sign-in.
    WaitUntil([] { return TextOf("PanelMain/textGold") == "41"; });
    EXPECT_FALSE(IsOpen("PanelWatchgetGold"));
    // This event must reach the afEvents list alone, which is why the check for both receivers has
    // to fail.
    EXPECT_THAT(seen.afEvents, testing::Contains("iaa_2xidlegold_click"));
    EXPECT_FALSE(ReportedToBoth("iaa_2xidlegold_click"));
}

// The seven-day points go out with any record of their gift; the first-purchase point lights a day after each gift's
// own.
TEST_F(Hub, GiftPointsWaitForARecordOrForTheDayAfterAPurchase) {
    SignIn();
    // This changes the client's copy of a gift and leaves the server's session as it was.
    const auto setGift = [&](int id, int state) {
        Push<player::S2CUpdateGiftInfo>(Format("info {{ id: {0} state: {1} }}", id, state));
    };
    EXPECT_TRUE(IsShown("qrRedPoint") && IsShown("btnSevenDay"));
    // State 1 is enough to put the point out, so the existence of a record counts here and not a
    // claim. Gift 1 governs qrRedPoint and gift 7 governs btnSevenDay.
    setGift(1, 1);
    EXPECT_FALSE(IsShown("qrRedPoint"));
    setGift(7, 1);
    EXPECT_FALSE(IsShown("btnSevenDay"));

    // A new day brings the whole account again, so the purchase and the claims are the server's too.
    const int64_t now = serverTime();
    Arrange([&](Server::Session& session) {
        // The purchase is stamped with the present server time, so the days that follow are
        // counted from now.
        session.Edit<player::PlayerInfo>().add_generalgoods()->set_time(now);
        Server::PushPlayerInfo(session);
    });
    EXPECT_FALSE(IsShown("scRedPoint")) << "the purchase's own day";
    // The gifts become due one after another: the first a day after the purchase, the second after
    // two days and the third after three. Each must be claimed before the next day, or the point
    // would already be lit and waiting for it would prove nothing.
    for (int gift = Gift::kFirstPurchaseGift; gift < Gift::kFirstPurchaseGift + 3; ++gift) {
        PassServerTime(Server::kDay);
        WaitFor("scRedPoint");
        // The claim is written to the session so that the next day's account still holds it, and
        // is then pushed so that the client shows it at once.
        Arrange([&](Server::Session& session) {
            Server::FindOrAddById(session.Edit<player::PlayerInfo>().mutable_giftinfos(), gift)
                .set_state(Gift::kClaimed);
        });
        setGift(gift, Gift::kClaimed);
        EXPECT_FALSE(IsShown("scRedPoint")) << gift;
    }
    // With all three gifts claimed, the button itself goes and not just its point.
    EXPECT_FALSE(IsShown("btnCz"));
}

TEST_F(Hub, TheGiftBoxCountsDownAndGoesWithItsLastGift) {
    SignIn();
    const std::string before = TextOf("giftTime");
    Wait(2);
    // The times are compared as text, which works because the hours, minutes and seconds have a
    // fixed width: "00:09:58" sorts before "00:10:00".
    EXPECT_LT(TextOf("giftTime"), before);
    EXPECT_FALSE(IsShown("redTip"));
    // Setting the counter to its last second spares the test the whole countdown.
    ModelPlayer::inst().reTime = 1;
    WaitFor("redTip");

    // Every gift of this type has to be marked, since the button stays for as long as one is left.
    // The label and the counter must end at zero and not keep a stale time.
    for (const auto& gift : ModelPlayer::inst().getTypeList(3))
        Push<player::S2CUpdateGiftInfo>(Format("info {{ id: {0} state: 2 }}", gift->id));
    EXPECT_FALSE(IsShown("btnGift"));
    EXPECT_EQ(Get<Label>("giftTime").text(), "00:00:00");
    EXPECT_EQ(ModelPlayer::inst().reTime, 0);
}

// The countdown and the gold to collect go stale each second; the gift look-ups, which log each call, wait for news.
TEST_F(Hub, AMinuteOnTheHubLooksUpNoGift) {
    SignIn();
    // The first second lets the look-ups caused by signing in finish before the log is cleared, so
    // that they aren't counted against the quiet minute.
    Wait(1);
    const int before = ModelPlayer::inst().reTime;
    log.Clear();
    Wait(60);
    EXPECT_EQ(log.Count("looking up gift"), 0);
    EXPECT_EQ(log.Count("online for"), 0);
    // The counter must have lost exactly 60. This shows that the hub kept ticking, so the empty
    // log isn't just the sign of a hub at rest.
    EXPECT_EQ(ModelPlayer::inst().reTime, before - 60);
    EXPECT_EQ(TextOf("giftTime"), ModelSystem::FormatTime(before - 60));

    // News of a gift looks the gifts up again, and each look-up tells of itself.
    Push<player::S2CUpdateGiftInfo>(Format("info {{ id: {0} state: 1 }}", ModelPlayer::inst().giftId));
    EXPECT_GT(log.Count("looking up gift"), 0);
    EXPECT_GT(log.Count("online for"), 0);
}

// A new day comes with the whole account, and with no smaller message that the hub and the page could wait for.
TEST_F(Hub, ANewDaysGiftsShowWithoutReopeningTheHub) {
    SignIn();
    Arrange([](Server::Session& session) {
        // The claims cover every online-time gift and gift 1, which are what btnGift and
        // qrRedPoint depend on.
        const auto claimed = [](const GiftConfigItem& row) { return row.type == Gift::OnlineTime || row.id == 1; };
        for (const auto& gift : GiftConfig::Where(claimed))
            Server::FindOrAddById(session.Edit<player::PlayerInfo>().mutable_giftinfos(), gift->id)
                .set_state(Gift::kClaimed);
        Server::PushPlayerInfo(session);
    });
    // Reopening is used just to reach the starting state, with both gone. From here on the hub
    // stays open.
    Open("PanelMain", {true});
    EXPECT_FALSE(IsShown("PanelVillage1/btnGift") || IsShown("qrRedPoint"));

    // The test never withdraws the claims itself, so the gifts can come back only through what the
    // server does on a new day.
    PassServerTime(Server::kDay);
    WaitFor("PanelVillage1/btnGift");
    WaitFor("qrRedPoint");
}

TEST_F(Hub, ABuildingWithoutEventsIsReportedAllTheSameAndOnlyTheSecondPageOpensTheLeaderboard) {
    SignIn();
    // The same message is pushed twice in this test. On the first page it must open nothing, and
    // on the second it must open the leaderboard.
    Push<rank::S2CRequestRank>();
    EXPECT_FALSE(IsOpen("PanelRank"));

    Click("btnDown");
    // An empty event name must not have been reported yet, otherwise the check after the click
    // would pass without the building's doing.
    ASSERT_FALSE(ReportedToBoth(""));
    Click("Building108");
    EXPECT_TRUE(IsOpen("PanelBuildingUnlock") && ReportedToBoth(""));
    Click("PanelBuildingUnlock/btnClose");
    Push<rank::S2CRequestRank>();
    EXPECT_TRUE(IsOpen("PanelRank"));
}

TEST_F(Hub, APausedBountyTakesOverTheTaskButtonAndBlocksAdventures) {
    SignIn();
    // Sprites are compared instead of image names, so the test needs to know only that a face
    // changed and not to which picture.
    const auto face = [](const char* image) { return Get<Image>(image).sprite(); };
    const auto taskFace = face("imgTaskBtn"), adventureFace = face("imgAdventureBtn");
    // The model is changed behind the hub's back, so the panel is opened again to make it draw its
    // buttons anew.
    ModelAdventure::inst().adventureInfo = Make<adventure::AdventureInfo>("isTask: true isPause: true");
    Open("PanelMain", {true});
    EXPECT_NE(face("imgTaskBtn"), taskFace);
    EXPECT_EQ(face("imgAdventureBtn"), adventureFace);
    Click("btnAdventure");
    EXPECT_TRUE(SawToast(Text::BountyRunInProgress));
    Click("btnTask");
    // The task button now leads away from the hub, whereas the adventure button merely raises a
    // toast.
    EXPECT_FALSE(IsOpen("PanelMain"));
}

TEST_F(Hub, EachTutorialStepLiftsItsOwnPlaceAboveTheMask) {
    SignIn();
    // An empty list means that none of the four places can be reached at that step. The names
    // asked for below must keep this order, though no row expects more than one.
    const std::pair<int, std::vector<std::string>> firstPage[] = {
        {100001, {}},          {100002, {"btnShop"}},  {100003, {"Building101"}},
        {100004, {"btnGift"}}, {100005, {"btnMiner"}}, {100006, {}}};
    for (const auto& [step, lifted] : firstPage) {
        GoToStep(step);
        EXPECT_EQ(Reachable("PanelVillage1", {"btnShop", "btnGift", "btnMiner", "Building101"}), lifted) << step;
    }

    GoToStep(100011);
    // Reopening the hub at this step has to bring up the second page by itself: the places below
    // are looked for under PanelVillage2 without a click on btnDown.
    Open("PanelMain", {true});
    Step();
    EXPECT_FALSE(IsShown("btnSignIn"));
    const std::vector<std::string> places = {"btnHeroGround", "btnLadder", "btnRank", "btnDungeon"};
    // Steps and places run in parallel, so 100011 lifts btnHeroGround, 100012 btnLadder, 100013
    // btnRank and 100014 btnDungeon, while the other three stay covered.
    for (int index = 0; index < std::ssize(places); ++index) {
        GoToStep(100011 + index);
        EXPECT_THAT(Reachable("PanelVillage2", places), ElementsAre(places[index]));
    }

    GoToStep(99999);
    // The end of the guide is announced by hand, and the hub must then give back both its sign-in
    // button and the first page.
    ModelGuide::inst().onGuideFinished.Raise();
    Step();
    EXPECT_TRUE(IsShown("btnSignIn") && CanReach("PanelVillage1/btnShop"));
}

TEST_F(Hub, ANewcomerIsAskedForANameUntilOneIsAccepted) {
    SignInWith({.name = ""});
    // The empty name is sent first, to show that a refusal leaves the panel open for the next try.
    Click("PanelChangeName/btnSure");
    WaitUntil([&] { return SawToast(Text::NameInvalid); });
    Type("PanelChangeName/input", "a一二三四五六七");
    // Eight characters are typed and the first six are kept. Characters are counted, not bytes, or
    // a Chinese one could be cut in half.
    EXPECT_EQ(TextOf("PanelChangeName/input"), "a一二三四五");
    Click("PanelChangeName/btnSure");
    WaitUntilGone("PanelChangeName");
    EXPECT_EQ(TextOf("PanelMain/textName"), "a一二三四五");
    // After a restart the name can come only from the account, so the panel staying away shows
    // that the name was saved.
    Restart();
    EXPECT_FALSE(IsOpen("PanelChangeName"));
}

TEST_F(Hub, TheSettingsOfferWhatTheirModeAllows) {
    using Mode = PanelGameSetting::SettingType;
    SignIn();
    const std::pair<Mode, std::vector<std::string>> cases[] = {
        {Mode::Main, {"toggleMusic", "language", "btnExit"}},
        {Mode::Adventure, {"toggleMusic", "btnLeave", "btnGiveup", "btnExit"}},
        {Mode::Battle, {"btnSuicide", "btnExit"}}};
    // Each mode is opened directly on top of the hub, so no adventure or battle has to be started.
    // All six controls are asked for each time, which also catches one that is offered in the
    // wrong mode.
    for (const auto& [mode, offered] : cases) {
        Open("PanelGameSetting", {mode});
        Step();
        EXPECT_EQ(Reachable("PanelGameSetting",
                            {"toggleMusic", "language", "btnLeave", "btnGiveup", "btnSuicide", "btnExit"}),
                  offered);
        Click("PanelGameSetting/btnClose");
    }
}

TEST_F(Hub, TheSettingsSwitchTheMusicCopyTheAccountAndSignOut) {
    SignIn();
    Click("btnSetting");
    Click("toggleMusic");
    // Music and sound effects have separate switches, and turning one off must leave the other on.
    EXPECT_TRUE(!AudioManager::inst().bgmSwitch() && AudioManager::inst().soundSwitch());
    Click("btnCopyAccount");
    EXPECT_EQ(Clipboard::Get(), account);
    Click("btnChangeAccount");
    WaitFor("PanelLogin/_inputLogin");
    // Signing out has to clear the stored account as well as show the login panel.
    EXPECT_EQ(LocalData::Account(), "");
}

TEST_F(Hub, SwitchingTheLanguageReturnsToAVillageInThatLanguage) {
    SignIn();
    Click("btnSetting");
    Click("language");
    Click("language/option1");
    // The pause gives a confirmation time to appear, so its absence means something. Choosing
    // option1 asks nothing, unlike option0 below, which has to be confirmed and leads through the
    // login panel.
    Wait(0.5f);
    EXPECT_TRUE(IsOpen("PanelGameSetting") && !IsOpen("PanelNormalTip"));

    Click("language");
    Click("language/option0");
    Click("PanelNormalTip/btnConfirm");
    WaitFor("PanelLogin/btnBegin");
    Click("PanelLogin/btnBegin");
    WaitForState(GameState::Main);
    EXPECT_EQ(TextOf("Building101/textName"), "女巫小屋");
    EXPECT_EQ(TextOf("btnAdventure"), "冒险");
}

TEST_F(Hub, TheHelpBookTurnsWithinATabAndStartsEachTabAtItsFirstPage) {
    SignIn();
    // Performs one click and sums up the page as its title, an arrow for each direction that can
    // be turned to, and the page number. "Your deck <2/2" is thus a last page, with a way back and
    // none forward.
    const auto turn = [&](const char* control) {
        Click(control);
        Wait(0.3f);
        return Format("{0} {1}{2}{3}", TextOf("iconList"), IsShown("PanelAsk/btnLeft") ? "<" : "", TextOf("textPage"),
                      IsShown("PanelAsk/btnRight") ? ">" : "");
    };
    EXPECT_EQ(turn("buttonAsk"), "The road 1/2>");
    EXPECT_EQ(turn("PanelAsk/btnRight"), "Your deck <2/2");
    // The tab is changed while the book is on page 2, so a page number carried over from the old
    // tab would show up here.
    EXPECT_EQ(turn("tagList/[3]"), "Buildings 1/2>");
    ClickAt({5, 5});
    EXPECT_FALSE(IsOpen("PanelAsk"));
}

}  // namespace
