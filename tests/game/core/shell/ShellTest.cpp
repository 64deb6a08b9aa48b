/*
 * Drives the game's shell through whole sessions: state changes behind the loading screen, the
 * server clock, language and audio switches, adverts and a channel SDK. A test uses fixture calls
 * to reach the login screen, the account or the hub, moves time on with Wait or Step, then looks
 * at the open panels and at what was recorded in seen. Clearing seen after the setup keeps the
 * setup's own sounds, events and messages out of the comparison.
 */
#include "game/core/AudioManager.h"
#include "game/core/GameManager.h"
#include "game/core/GameStateManager.h"
#include "game/core/LanguageLoader.h"
#include "game/core/ModelLogin.h"
#include "game/core/ModelSystem.h"
#include "game/core/VelmoraSDK.h"
#include "game/core/shell/QuickPay.h"
#include "game/models/ModelPlayer.h"
#include "game/tables/AfEventConfig.h"
#include "game/tables/Text.h"
#include "platform/time/Time.h"
#include "platform/ui/Slider.h"
#include "protocol/system.pb.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;

class Shell : public GameTest {};

TEST_F(Shell, TheHubOpensBehindTheLoadingScreenWithTheScreenThatWasAskedFor) {
    EnterAccount();
    // Starts from 60 so that the 30 checked below must come from entering the hub.
    Time::targetFrameRate = 60;
    GameStateManager::inst().EnterState(GameState::Main, {false, "PanelUserAgreement"});
    EXPECT_FALSE(IsOpen("PanelLogin"));
    EXPECT_FLOAT_EQ(Get<Slider>("PanelLoading").value(), 0.1f);
    // The requested screen opens between 0.08 and 0.12 seconds after the state change, and the
    // loading screen goes away between 0.48 and 0.52.
    Wait(0.08f);
    EXPECT_FALSE(IsOpen("PanelUserAgreement"));
    Wait(0.04f);
    EXPECT_TRUE(IsOpen("PanelUserAgreement"));
    EXPECT_EQ(AudioManager::inst().last_bgm, "main");
    EXPECT_EQ(Time::targetFrameRate, 30);
    Wait(0.36f);
    EXPECT_FLOAT_EQ(Get<Slider>("PanelLoading").value(), 1);
    Wait(0.04f);
    EXPECT_FALSE(IsOpen("PanelLoading"));
}

TEST_F(Shell, AStateThatIsLeftAtOnceNeverOpensItsScreens) {
    EnterAccount();
    GameStateManager::inst().EnterState(GameState::Main);
    ModelLogin::inst().ReturnLogin();
    // A second is well past the 0.12 by which the hub opens, so an opening that outlived the
    // return to login would be heard as the main music.
    Wait(1);
    EXPECT_FALSE(Heard("main"));
    EXPECT_TRUE(CanReach("PanelLogin/btnBegin"));
}

TEST_F(Shell, OneHeartbeatAMinuteHoweverOftenTheModelsWereRenewed) {
    for (int round = 0; round < 2; ++round) {
        SignIn();
        ModelLogin::inst().ReturnLogin();
    }
    EnterAccount();
    seen = {};
    // In 130 seconds a single one-minute timer fires twice. A timer left over from either earlier
    // round would add to both lists.
    for (int second = 0; second < 130; ++second) Step(1);
    EXPECT_THAT(seen.sent.Names(), ElementsAre("C2SHeartbeat", "C2SHeartbeat"));
    EXPECT_THAT(seen.afEvents, ElementsAre("act_gametime", "act_gametime"));
}

TEST_F(Shell, TheClockTicksAtMostOnceAFrameAndCountsTheGiftDown) {
    Launch();
    GameManager::inst().DestoryModels();
    ModelPlayer::inst().reTime = 2;
    Push<system_::S2CServerTime>("time: 1000");
    // Time that is not yet counted carries over: 2.5 ticks once and leaves 1.5, 0.01 ticks again
    // and leaves 0.51, the next 0.01 makes 0.52 without a tick, and 0.5 brings it to 1.02. The
    // gift timer of 2 meets three ticks and stops at 0.
    for (const auto& [frame, time] : {std::pair{2.5f, 1001}, {0.01f, 1002}, {0.01f, 1002}, {0.5f, 1003}}) {
        Step(frame);
        EXPECT_EQ(ModelSystem::inst().serverTime, time);
    }
    EXPECT_EQ(ModelPlayer::inst().reTime, 0);

    ModelSystem::inst().AddUncountedTime(5);
    // The frames above left about 0.02 seconds, so the 0.3 waited here cannot complete a tick and
    // the whole step from 1003 to 1008 is the added 5.
    Wait(0.3f);
    EXPECT_EQ(ModelSystem::inst().serverTime, 1008);
}

TEST_F(Shell, ANewDayBeginsAtLocalMidnight) {
    EnterAccount();
    const int64_t noon = serverTime();
    PassServerTime(11 * Server::kHour);
    EXPECT_FALSE(ModelSystem::inst().IsBeforeToday(noon));
    PassServerTime(Server::kHour);
    EXPECT_TRUE(ModelSystem::inst().IsBeforeToday(noon));
    EXPECT_EQ(ModelSystem::inst().GetNow().hour, 0);
    // A later date is not before today, though its month and its day of the month are smaller.
    EXPECT_FALSE(ModelSystem::inst().IsBeforeToday(noon + 205 * Server::kDay));
}

TEST(CalendarTest, CountsDaysAndWritesDurations) {
    EXPECT_EQ((Date{2024, 2, 1}.DaysInMonth()), 29);
    EXPECT_EQ((Date{2025, 1, 2}.DaysSince({2024, 12, 30})), 3);
    EXPECT_EQ(DateTime::FromUnixTime(INT64_MAX).year, 9999);
    // Whole days are dropped, so 86'405 seconds, a day and 5 seconds, shows only the 5. A negative
    // duration reads as zero.
    for (const auto& [seconds, text] :
         {std::pair{59, "00:00:59"}, {61, "00:01:01"}, {3661, "01:01:01"}, {86'405, "00:00:05"}, {-5, "00:00:00"}})
        EXPECT_EQ(ModelSystem::FormatTime(seconds), text);
}

TEST_F(Shell, ALanguageSwitchReturnsToLoginOnlyFromTheHub) {
    const auto switchTo = [](const char* language) {
        LanguageLoader::inst().Current_Lan = language;
        LanguageLoader::inst().LoadConfig();
    };
    SignIn();
    switchTo("zh");
    // The return to login is delayed: 0.4 seconds after the switch it has not happened, by 0.6 it
    // has.
    Wait(0.4f);
    EXPECT_FALSE(IsOpen("PanelLogin"));
    Wait(0.2f);
    EXPECT_EQ(TextOf("PanelLogin/btnBegin"), "开始冒险");

    const Handle<ModelLogin> session = ModelLogin::inst();
    switchTo("en");
    Wait(1);
    EXPECT_TRUE(session);

    // Something else takes the player to the login screen while the switch is waiting to.
    SignIn();
    switchTo("zh");
    ModelLogin::inst().ReturnLogin();
    Wait(1);
    EXPECT_TRUE(IsOpen("PanelLogin"));
}

TEST_F(Shell, TheAudioSwitchesSilenceAndOutlastARestart) {
    Launch();
    seen = {};
    AudioManager::inst().SetBgmSwitch(false);
    AudioManager::inst().SetSoundSwitch(false);
    Click("PanelLogin/btnUserAgreement");
    EXPECT_TRUE(AudioManager::inst().soundSourceList.empty());

    Quit();
    Launch();
    AudioManager& audio = AudioManager::inst();
    EXPECT_FALSE(audio.soundSwitch());
    // Music that is switched off keeps playing at volume 0, so switching it on again only has to
    // raise the volume.
    EXPECT_TRUE(audio.bgmSource.isPlaying());
    EXPECT_EQ(audio.bgmSource.volume(), 0);
    audio.SetBgmSwitch(true);
    audio.SetSoundSwitch(true);
    EXPECT_EQ(audio.bgmSource.volume(), AudioManager::MAX_BGM_VOLUME);
    Click("PanelLogin/btnUserAgreement");
    EXPECT_THAT(seen.sounds, ElementsAre("1007", "click"));
}

TEST_F(Shell, AdvertsAreReportedByTheirScreenAndARewardForAClosedOneIsDropped) {
    options.mobile = true;
    EnterAccount();
    seen = {};
    VelmoraSDK& sdk = VelmoraSDK::inst();
    sdk.openAdvertise("PanelWatchgetGold");
    Step();
    sdk.Receive("AdvertiseShowError", {"PanelRuneBoxGet"});
    sdk.Receive("AdvertiseShowSuccess", {"PanelLogin"});
    sdk.Receive("AdvertiseReward", {"PanelLogin"});
    // The two PanelLogin callbacks add nothing to this list, and the reward among them sends no
    // request either.
    EXPECT_THAT(seen.afEvents, ElementsAre(AfEventConfig::GetItem(1)->afname, "iaa_2xidlegold_show",
                                           "iaa_2xidlegold_reward", "iaa_2xsign_adfail"));
    EXPECT_TRUE(seen.umengEvents.empty());
    EXPECT_TRUE(seen.sent.empty());
}

TEST_F(Shell, AChannelSdkIsAskedToSignInAfterItsFirstFailureOnlyAndToldOfTheRoleAndTheExit) {
    // Writes its calls to the same list as the login subscriber below, so one comparison checks
    // the order across both.
    struct Sdk : ChannelSdk {
        void SetListener(QuickPay&) override {}
        void Login() override { calls.push_back("login"); }
        void EnterGame(const ChannelRole& role) override { calls.push_back(role.roleName + " " + role.balance); }
        void ExitGame() override { calls.push_back("exit"); }
        std::vector<std::string> calls;
    };
    const auto sdk = std::make_shared<Sdk>();
    SignInWith({.diamond = 7});
    QuickPay& listener = QuickPay::inst();
    listener.Init(sdk);
    listener.onLogin.Subscribe(&listener, [&](const auto& user) { sdk->calls.push_back(user ? user->uid : "nobody"); });
    listener.OnInitFailed("offline");
    listener.OnInitFailed("offline");
    listener.SetGameRole();
    listener.OnLogoutSuccess();
    EXPECT_TRUE(IsOpen("PanelLogin"));
    Quit();
    // Two failures lead to a single login call. The null user is announced once, ahead of the
    // role, whose balance is the account's 7 diamonds.
    EXPECT_THAT(sdk->calls, ElementsAre("login", "nobody", "Aldric 7", "exit"));
    EXPECT_EQ(log.Take("on init failed offline"), 2);
}

}  // namespace
