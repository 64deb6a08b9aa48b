// Gifts, the shop, mail and the miner, played from the hub.
#include "game/tables/Text.h"
#include "game/tables/Value.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "protocol/miner.pb.h"
#include "server/core/Profile.h"
#include "tests/support/GameTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;

class Rewards : public GameTest {
protected:
    // Returns a fresh copy on each call, so a wait that calls it sees changes as they are stored.
    player::PlayerInfo Info() { return Stored<player::PlayerInfo>(); }
    // The pointer leads into a temporary copy that is gone after this statement, so it may be
    // compared with null but not kept.
    bool Owns(int heroId) { return Server::FindById(Info().heroes(), heroId) != nullptr; }
    // A greyed button still counts as shown, so both have to be asked. Visibility comes first, so
    // a missing button is not looked up for its colour.
    static bool IsUsable(const Target& button) { return IsShown(button) && !NodeAt(button).grey(); }
    // Needs the code screen to be open and does not wait for the answer; the caller has to.
    void Redeem(const std::string& code) {
        Type("PanelExchange/input", code);
        Click("PanelExchange/btnExchange");
    }
    // While the toasts in flight rise and fade.
    void ExpectToastsClearOf(const std::vector<std::string>& texts) {
        // Six looks half a second apart follow the toasts for three seconds. Counting the lines
        // seen guards against a pass in which no toast was there to overlap anything.
        int seenLines = 0;
        for (int moment = 0; moment < 6; ++moment) {
            for (const Node* line : NodeAt("PanelTopMessage/lane").children()) {
                if (!line->activeInHierarchy() || line->alpha() <= 0) continue;
                ++seenLines;
                for (const std::string& text : texts)
                    EXPECT_FALSE(NodeAt(text).screenRect().Overlaps(line->screenRect())) << text << " " << moment;
            }
            Wait(0.5f);
        }
        EXPECT_GT(seenLines, 0);
    }
    // Counts the marks on the open sign-in screen and not the stored days, so it also shows
    // whether the screen has been refreshed.
    int SignedDays() {
        const auto cells = NodeAt("PanelSignIn/list").children();
        return std::ranges::count_if(cells, [](Node* cell) { return cell->Find("signInObj")->activeInHierarchy(); });
    }
};

TEST_F(Rewards, TheOnlineGiftCountsDownAndAnAdvertDoublesIt) {
    // Adverts exist on the phone alone, and the option has to be set before signing in.
    options.mobile = true;
    SignInWith({.gold = 0});
    Click("PanelVillage1/btnGift");
    EXPECT_FALSE(IsUsable("PanelGift/btnSure"));
    EXPECT_FALSE(IsShown("PanelGift/btnWatch"));
    // The gift takes two minutes to ripen, so the limit of 125 leaves a few seconds to spare.
    WaitUntil([] { return IsUsable("PanelGift/btnSure"); }, "the gift to ripen", 125);
    Click("PanelGift/btnWatch");
    WaitUntilGone("PanelGift");
    WaitUntil([&] { return Info().gold() == 200; });
    EXPECT_THAT(seen.afEvents, Contains("iaa_gift_click"));
    Click("PanelVillage1/btnGift");
    // Comparing the texts works because the times are padded to two digits, so their alphabetical
    // order is their order in time.
    EXPECT_LE(TextOf("PanelGift/giftTime"), "00:03:00") << "the first two minutes count too";
    Click("PanelGift/btnClose");

    // With these marked as taken, along with the one claimed above, the screen has no gift to
    // offer and closes itself.
    for (int gift = 12; gift <= 16; ++gift)
        Push<player::S2CUpdateGiftInfo>(Format("info {{ id: {0} state: 2 }}", gift));
    Open("PanelGift");
    EXPECT_FALSE(IsOpen("PanelGift")) << "no gift is left to show";
}

TEST_F(Rewards, AnAdvertDoublesTheSignIn) {
    options.mobile = true;
    SignInWith({.gold = 0});
    Click("PanelMain/btnSignIn");
    Click("PanelSignIn/btnSign");
    Click("PanelRuneBoxGet/advTip");
    WaitUntilGone("PanelRuneBoxGet");
    WaitUntil([&] { return SignedDays() == 1; });
    // Twice the 200 that a plain sign-in pays.
    EXPECT_EQ(Info().gold(), 400);
    EXPECT_THAT(seen.afEvents, testing::IsSupersetOf({"iaa_2xsign_click", "iaa_2xsign_show", "iaa_2xsign_reward"}));
}

TEST_F(Rewards, SignInIsOfferedAgainTheNextDayAndNotCountedFromLastYear) {
    SignInWith({.gold = 0});
    // The client is told of nine days signed a year ago. Such a date usually falls in the same
    // month as today, so comparing months without the year would show nine marks instead of none.
    Push<player::S2CUpdateSignInInfo>(Format("info {{ days: 9 signInTime: {0} }}", serverTime() - 365 * Server::kDay));
    for (int day = 1; day <= 2; ++day) {
        Click("PanelMain/btnSignIn");
        // The first pass expects no marks and the second expects the one from the day before.
        EXPECT_EQ(SignedDays(), day - 1);
        Click("PanelSignIn/btnSign");
        EXPECT_EQ(TextOf("PanelRuneBoxGet/textCount"), "x200");
        EXPECT_FALSE(IsShown("PanelRuneBoxGet/advTip")) << "the desktop has no adverts";
        Click("PanelRuneBoxGet/btnConfirm");
        WaitUntil([&] { return SignedDays() == day; });
        EXPECT_FALSE(IsUsable("PanelSignIn/btnSign"));
        Click("PanelSignIn/btnClose");
        PassServerTime(Server::kDay);
    }
    EXPECT_EQ(Info().gold(), 400);
}

TEST_F(Rewards, EveryFifthDayOfTheMonthPaysDiamonds) {
    SignInWith({.diamond = 0});
    const int64_t yesterday = serverTime() - Server::kDay;
    // The server's own record is changed here and then sent out, since a push to the client alone
    // would leave the server paying for a different day. Four days with the last one yesterday
    // make today's sign-in the fifth.
    Arrange([&](Server::Session& session) {
        player::SignInInfo& signIn = *session.Edit<player::PlayerInfo>().mutable_signininfo();
        signIn.set_days(4);
        signIn.set_signintime(yesterday);
        Server::PushPlayerInfo(session);
    });
    Click("PanelMain/btnSignIn");
    EXPECT_EQ(SignedDays(), 4);
    Click("PanelSignIn/btnSign");
    EXPECT_THAT(Get<Image>("PanelRuneBoxGet/icon").sprite()->path, testing::HasSubstr("Coin/102"));
    // The amount is read from the table, so the test holds when the reward is retuned.
    const int diamonds = Value::List(Value::SignInRewards).at(1);
    EXPECT_EQ(TextOf("PanelRuneBoxGet/textCount"), Format("x{0}", diamonds));
    Click("PanelRuneBoxGet/btnConfirm");
    WaitUntil([&] { return SignedDays() == 5; });
    EXPECT_EQ(Info().diamond(), diamonds);
}

TEST_F(Rewards, SevenDaysAreClaimedInOrderAndEndWithAHero) {
    SignIn();
    // Six days pass before anything is claimed, so all seven rewards are waiting and can be taken
    // one after another.
    for (int day = 1; day < 7; ++day) PassServerTime(Server::kDay);
    Click("PanelMain/btnSevenDay");
    for (int day = 1; day < 7; ++day) {
        Click("PanelSevenDay/btnGet");
        Click("PanelItemGet/btnClose");
        EXPECT_TRUE(IsShown(Format("PanelSevenDay/Day{0}/lqObj", day)));
        // The red mark moves on to the next day as soon as one is claimed: after day 1 it is on
        // day 2.
        EXPECT_TRUE(IsShown(Format("PanelSevenDay/Day{0}/redPoint", day + 1)));
    }
    EXPECT_EQ(TextOf("PanelSevenDay/Day7/itemtext"), Text::Get(Text::SevenDayHero));
    Click("PanelSevenDay/btnGet");
    WaitUntil([&] { return Owns(112); });
    // The client names the hero in its request, so the id sent is checked as well as the hero
    // received.
    EXPECT_EQ(seen.sent.Last<player::C2SGetGiftRewards>().heroid(), 112);
    EXPECT_TRUE(ReportedToBoth("act_7days_7"));
    WaitUntil([] { return !IsUsable("PanelSevenDay/btnGet"); });
}

TEST_F(Rewards, TheTrialCardPaysDailyAndTheOtherHasNoButton) {
    SignInWith({.diamond = 0});
    Click("PanelMain/btnMonthCard");
    EXPECT_EQ(TextOf("Card1/textTime"), "6" + Text::Get(Text::DaysSuffix));
    EXPECT_FALSE(IsShown("Card2/btnReceive"));
    Click("Card1/btnReceive");
    // The button goes grey once the claim is through, so the stored diamonds are read after that.
    WaitUntil([] { return !IsUsable("Card1/btnReceive"); });
    EXPECT_EQ(Info().diamond(), 20);
}

TEST_F(Rewards, CodesAreRedeemedOnceAndOneOpensTheFirstPurchaseGifts) {
    SignIn();
    Click("PanelVillage1/btnShop");
    Click("PanelShop/btnExchange");
    Redeem("welcome");
    // The same word in capitals is accepted further down, so codes depend on their case.
    WaitUntil([&] { return SawToast(Text::CodeInvalid); });
    const std::string longCode(45, 'K');
    Redeem(longCode);
    EXPECT_EQ(seen.sent.Last<player::C2SGetGiftWithCode>().code(), longCode) << "sent as typed, whatever its length";
    for (const char* code : {"WELCOME", "PATRON"}) {
        Redeem(code);
        WaitFor("PanelItemGet");
        ExpectToastsClearOf({"PanelItemGet/title", "PanelItemGet/itemList", "PanelItemGet/btnClose"});
        Click("PanelItemGet/btnClose");
    }
    // Emptying the record drops the requests and toasts of the first use, so the checks below
    // speak of the repeated code alone.
    seen = {};
    Redeem("WELCOME");
    EXPECT_TRUE(SawToast(Text::CodeAlreadyUsed));
    EXPECT_FALSE(seen.sent.Has<player::C2SGetGiftRewards>());
    Click("PanelExchange/btnClose");
    Click("PanelShop/btnClose");

    Click("PanelMain/btnCz");
    // This screen has a gift to give because the second code was redeemed above.
    Click("PanelFirstRecharge/btnGet");
    WaitUntil([&] { return Owns(110); });
    Step();
    EXPECT_FALSE(IsUsable("PanelFirstRecharge/btnGet")) << "the second gift is tomorrow's";
}

TEST_F(Rewards, AShopOfferGreysOutAndThePhoneIsChargedWhatItShows) {
    options.mobile = true;
    SignInWith({.gold = 0, .diamond = 40});
    Click("PanelVillage1/btnShop");
    EXPECT_EQ(TextOf("shopList/[2]/btnBuy"), "30");
    Click("shopList/[2]/btnBuy");
    Click("PanelItemGet/btnClose");
    EXPECT_FALSE(IsUsable("shopList/[2]/btnBuy"));
    EXPECT_TRUE(IsUsable("shopList/[3]/btnBuy"));
    // The player had 40 and the button said 30, so the price shown is the price taken.
    EXPECT_EQ(Info().diamond(), 10);
    EXPECT_TRUE(ReportedToBoth("act_buy_heromats"));

    Click("PanelShop/btnDaily");
    // With no gold and 10 diamonds left, the daily offer is out of reach.
    EXPECT_TRUE(SawToast(Text::CannotAfford));
}

TEST_F(Rewards, TheShopKeepsTodaysSalesUntilItsDataComesAgainButRepricesAtOnce) {
    // The daily offer takes 2000 and leaves exactly the 300 that the other offer costs. One gold
    // less, pushed further down, must turn its price red.
    SignInWith({.gold = 2300});
    Click("PanelVillage1/btnShop");
    Click("PanelShop/btnDaily");
    Click("PanelItemGet/btnClose");
    EXPECT_FALSE(IsUsable("PanelShop/btnDaily"));
    EXPECT_EQ(Get<Label>("shopList/[2]/btnBuy/textPrice").color(), Color::white) << "300 gold, and 300 left";

    PassServerTime(Server::kDay);
    Push<player::S2CUpdatePlayerCoin>("gold: 299");
    EXPECT_EQ(Get<Label>("shopList/[2]/btnBuy/textPrice").color(), Color::red);
    EXPECT_FALSE(IsUsable("PanelShop/btnDaily")) << "a new day shows once the shop data comes or the shop reopens";
    Click("PanelShop/btnClose");
    Click("PanelVillage1/btnShop");
    EXPECT_TRUE(IsUsable("PanelShop/btnDaily"));
}

TEST_F(Rewards, GoldIsBoughtInSteps) {
    // The final choice of 120 gold costs 12 diamonds, ten gold for each, so the balance is just
    // enough.
    SignInWith({.gold = 0, .diamond = 12});
    Click("PanelMain/btnAddGold");
    for (const char* step : {"btnLeft", "btn100", "btnRight", "btnRight", "btnLeft"})
        Click(Format("PanelGetGold/{0}", step));
    EXPECT_THAT(TextsOf("PanelGetGold/btnBuy"), ElementsAre("Buy", "12"));
    Click("PanelGetGold/btnBuy");
    WaitUntil([&] { return Info().gold() == 120; });
}

TEST_F(Rewards, MailIsReadClaimedAndDeleted) {
    SignInWith({.gold = 0});
    Click("PanelMain/btnMail");
    EXPECT_EQ(ShownChildren("PanelMail/itemList"), 2);
    Click("PanelMail/tagList/[1]");
    EXPECT_THAT(TextOf("PanelMail/textContent"), testing::HasSubstr("7 days"));
    // Deleting before claiming must spare mail that still holds a reward; the 300 gold received
    // afterwards shows that it did.
    Click("PanelMail/btnDeleteAll");
    Click("PanelMail/btnReceiveAll");
    WaitFor("PanelMail/btnReceived");
    EXPECT_EQ(Info().gold(), 300);
    ExpectToastsClearOf({"PanelMail/title", "PanelMail/textContent"});
    Click("PanelMail/btnDeleteAll");
    WaitFor("PanelMail/noMailGo");
}

TEST_F(Rewards, TheMinerDigsUpAChest) {
    SignIn();
    Click("PanelVillage1/btnMiner");
    // An idle slot has nothing to hand over, so clicking it must not send a request.
    Click("minerList/[0]");
    EXPECT_FALSE(seen.sent.Has<miner::C2SReceiveMiner>());
    Click("PanelMiner/btnSet101");
    WaitFor("PanelMiner/imgChest");
    // A chest that has not been collected still holds its slot, so a second miner is turned away.
    Click("PanelMiner/btnSet102");
    EXPECT_TRUE(SawToast(Text::NoFreeMinerSlot));
    Click("minerList/[0]");
    // The sign-in uses this same screen. Confirming a chest must store the box and must not send a
    // sign-in, which the request check below makes sure of.
    Click("PanelRuneBoxGet/btnConfirm");
    EXPECT_TRUE(SawToast(Text::RuneBoxStored));
    EXPECT_FALSE(seen.sent.Has<player::C2SSignIn>());
    EXPECT_FALSE(IsShown("PanelMiner/imgChest"));
}

TEST_F(Rewards, TheDeveloperScreenRefusesToRun) {
    options.gm = true;
    SignIn();
    // The refusal is logged once, and the screen stays shut although the option was set before
    // signing in.
    EXPECT_EQ(log.Count("不允许GM工具"), 1);
    EXPECT_FALSE(IsOpen("PanelGM"));
}

}  // namespace
