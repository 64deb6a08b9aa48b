/*
 * Walks through the hub's reward, shop, mail, miner and bounty screens and takes a picture of each
 * state worth seeing. Every tour signs in, brings a screen into the wanted state by clicks, pushed
 * messages or server events, and then calls Snap with the panel's name, adding a suffix where one
 * panel is shown in several states. The order matters, since a picture shows whatever the steps
 * before it left behind. Being parameterised, each tour runs once for every parameter of
 * ScreenTour.
 */
#include "protocol/task.pb.h"
#include "server/adventure/Runs.h"
#include "server/core/Events.h"
#include "tests/support/ScreenTour.h"

TEST_P(ScreenTour, Gifts) {
    options.mobile = true;
    SignIn();
    Open("PanelGift");
    Snap("PanelGift-waiting");
    // One second more than the two minutes the gift needs to ripen.
    Wait(121);
    Snap("PanelGift");
    Click("PanelGift/btnClose");

    Open("PanelMonthCard");
    Snap("PanelMonthCard");
    Click("PanelMonthCard/btnClose");

    Open("PanelSevenDay");
    Click("PanelSevenDay/btnGet");
    Click("PanelItemGet/btnClose");
    // With day 1 claimed and three more days gone by, the picture has claimed, open and future
    // days side by side.
    for (int day = 0; day < 3; ++day) PassServerTime(Server::kDay);
    Open("PanelSevenDay");
    Wait(3);
    Snap("PanelSevenDay");
    Click("PanelSevenDay/btnClose");

    // The last sign-in lies a day back, so the button can still be used for the next picture.
    Push<player::S2CUpdateSignInInfo>(Format("info {{ days: 9 signInTime: {0} }}", serverTime() - Server::kDay));
    Open("PanelSignIn");
    Snap("PanelSignIn");
    Click("PanelSignIn/btnSign");
    Snap("PanelRuneBoxGet");
}

TEST_P(ScreenTour, Shop) {
    SignInWith({.gold = 2400});
    Open("PanelShop");
    Click("PanelShop/shopList/[1]/btnBuy");
    Click("PanelItemGet/btnClose");
    Snap("PanelShop");
    Click("PanelShop/btnExchange");
    Snap("PanelExchange");
    Click("PanelExchange/btnClose");
    Click("PanelShop/btnClose");

    Open("PanelGetGold");
    Click("PanelGetGold/btn100");
    Snap("PanelGetGold");
}

TEST_P(ScreenTour, FirstPurchase) {
    SignIn();
    Open("PanelFirstRecharge");
    Snap("PanelFirstRecharge");
    Click("PanelFirstRecharge/btnClose");

    // The hero stands for the first gift already taken, and the purchase time of now leaves the
    // second gift for tomorrow.
    Arrange([](Server::Session& session) { Server::GrantHero(session, 110); });
    Push<player::S2CUpdateGeneralGoods>(Format("good {{ time: {0} }}", serverTime()));
    Open("PanelFirstRecharge");
    Snap("PanelFirstRecharge-purchased");
}

TEST_P(ScreenTour, Achievements) {
    SignIn();
    Arrange([](Server::Session& session) {
        // Kills 0 and 1 count as bosses, so 2 of the 23 are.
        for (int kills = 0; kills < 23; ++kills) session.Raise(Server::MonsterKilled{.isBoss = kills < 2});
        session.Raise(Server::AreaCleared{101});
        session.Raise(Server::GoldCollected{1500});
    });
    Snap("PanelMainTask");
    Open("PanelAchievement");
    Snap("PanelAchievement");
}

TEST_P(ScreenTour, MailAndMiner) {
    SignIn();
    Open("PanelMail");
    Snap("PanelMail");
    Click("PanelMail/btnReceiveAll");
    Snap("PanelMail-toast");
    // Three seconds let the toast of the picture before fade, so the claimed mail is seen without
    // it.
    Wait(3);
    Snap("PanelMail-claimed");
    Click("PanelMail/btnDeleteAll");
    Snap("PanelMail-empty");
    Click("PanelMail/btnClose");

    Open("PanelMiner");
    Snap("PanelMiner-idle");
    Click("PanelMiner/btnSet102");
    Snap("PanelMiner");
    Click("PanelMiner/minerList/[0]");
    Snap("PanelRuneBoxGet-chest");
}

TEST_P(ScreenTour, Bounties) {
    SignInWith({.heroes = {103, 108}});
    // Partial counts give the locked tiers half-filled bars to show.
    Push<task::S2CUpdateTask>("id: 1 count: 4");
    Push<task::S2CUpdateTask>("id: 2 count: 2");
    Open("PanelTaskTips");
    Snap("PanelTaskTips");
    Click("PanelTaskTips/btnClose");
    Open("PanelTask");
    Snap("PanelTask");
    Click("taskList/[0]");
    WaitFor("PanelTaskMain");
    Arrange([](Server::Session& session) { session.Raise(Server::BountyWon{}); });
    // Opened again after the win so that the finished bounty is drawn.
    Open("PanelTaskMain");
    Snap("PanelTaskMain");
    // Clicking a reward inside a row has to select the row itself, so the icon must not swallow
    // the click.
    Click("PanelTaskMain/bossList/[2]/rewardList/[2]");
    EXPECT_TRUE(IsShown("PanelTaskMain/bossList/[2]/selectedObj"));
    Snap("PanelTaskMain-bonus");
    Click("PanelTaskMain/btnClose");
    Open("PanelTaskReward");
    Snap("PanelTaskReward");
}
