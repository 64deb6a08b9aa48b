/*
 * Walks through the login, loading and lost-connection screens and takes named snapshots on the
 * way. Pausing the server holds a waiting screen in place so that it can be captured. The mobile
 * option is set before Launch, while the screen size is changed on the running scene.
 */
#include "game/core/ModelLogin.h"
#include "game/core/NetworkManager.h"
#include "platform/scene/Scene.h"
#include "protocol/rank.pb.h"
#include "tests/support/ScreenTour.h"

// Once for the stops of every file.
IN_BOTH_LANGUAGES(ScreenTour);

TEST_P(ScreenTour, Login) {
    Launch();
    Snap("PanelLogin");

    Click("PanelLogin/btnUserAgreement");
    Snap("PanelUserAgreement");
    Click("PanelUserAgreement/btnUnderstood");

    EnterAccount();
    Snap("PanelLogin-begin");
    Click("PanelLogin/btnBegin");
    Snap("PanelLoading");
}

TEST_P(ScreenTour, LoginWithNoGameServerToEnter) {
    Launch();
    PauseServer();
    Type("PanelLogin/_inputLogin", account);
    Click("PanelLogin/_btnLogin");
    WaitFor("PanelLogin/connecting");
    // What the session does when its first connection fails.
    ModelLogin::inst().ReturnLogin();
    WaitFor("PanelLogin/back");
    Snap("PanelLogin-unreachable");
}

TEST_P(ScreenTour, LoginOnAPhone) {
    options.mobile = true;
    Launch();
    Type("PanelLogin/_inputLogin", "Morgana");
    Snap("PanelLogin-mobile");
    // A phone's long screen.
    Scene::inst().SetScreenSize({2560, 1080});
    EnterAccount();
    Snap("PanelLogin-wide");
}

TEST_P(ScreenTour, WaitingForTheServer) {
    SignIn();
    PauseServer();
    NetworkManager::inst().Send(rank::C2SRequestRank());
    Snap("PanelNetHoldOn");

    // The connection is cut while the rank request is still unanswered, and exactly one net error
    // must be logged.
    CutConnection();
    Snap("PanelReconnect");
    EXPECT_EQ(log.Take("net error"), 1);
}
