/*
 * Gives a new account its name, purse and tutorial step, counts login days and online time, and
 * serves the heartbeat, tutorial progress and name changes. RegisterProfile enters the hooks and
 * handlers in Features. Their state lives in two sections of the session, PlayerInfo and
 * GuideData, and the handlers check a request before they edit either.
 */
#include "server/core/Profile.h"

#include <algorithm>

#include "game/tables/TutorialConfig.h"
#include "platform/base/Strings.h"
#include "protocol/Codes.h"
#include "protocol/guide.pb.h"
#include "protocol/system.pb.h"
#include "server/core/Economy.h"
#include "server/core/Options.h"

namespace Server {
namespace {

constexpr int kStartingGold = 500;
constexpr int kStartingDiamonds = 100;
constexpr int kStartingRevivePotions = 2;

constexpr size_t kMaxNameBytes = 18;

void CreateProfile(Session& session) {
    // The account name stands in until the player chooses one, which is why ChangeName refuses it
    // as a choice.
    session.Edit<player::PlayerInfo>().set_name(session.account());
    Grant(session, Currency::Gold, kStartingGold);
    Grant(session, Currency::Diamond, kStartingDiamonds);
    Grant(session, Currency::RevivePotion, kStartingRevivePotions);

    // With an empty tutorial table there is no first step to take, so the account starts as
    // finished.
    const bool guided = session.options().tutorial && TutorialConfig::Count() > 0;
    session.Edit<guide::GuideData>().set_curguideid(guided ? TutorialConfig::list()[0]->id : kTutorialFinished);
}

void CountLoginDay(Session& session) {
    player::LoginInfo& login = *session.Edit<player::PlayerInfo>().mutable_logininfo();
    // Must be read before the login time is overwritten below. With 4 days in a row, a last login
    // on day 10 and now on day 11 gives 5; a last login on day 9 gives 1.
    const bool cameYesterday = DayNumber(login.logintime()) == DayNumber(session.now()) - 1;
    login.set_days(login.days() + 1);
    login.set_condays(cameYesterday ? login.condays() + 1 : 1);
    login.set_maxcondays(std::max(login.maxcondays(), login.condays()));
    login.set_logintime(session.now());
    login.set_dayonlinetime(0);

    // The login statistics travel only inside the whole record.
    PushServerTime(session);
    PushPlayerInfo(session);
}

void SaveGuide(Session& session, const guide::C2SSaveGuide& request) {
    // Once the finished step is stored, no request can set the tutorial back.
    Require(IsInTutorial(session), "the tutorial is over");
    Require(request.guideid() > 0, "no step");
    session.Edit<guide::GuideData>().set_curguideid(request.guideid());
}

void Beat(Session& session, const player::C2SHeartbeat&) { PushServerTime(session); }

// Refuse throws, so the checks in ChangeName need no return after a call to this.
[[noreturn]] void RefuseName(NameError::Id error) {
    player::S2CChangeName answer;
    answer.set_errorcode(error);
    Refuse(error == NameError::Taken ? "the name is taken" : "not a name", answer);
}

bool IsTakenByAnother(const Session& session, const std::string& name) {
    return std::ranges::any_of(session.AllAccounts(), [&](const Account* other) {
        // The player's own account is left out, so asking for the present name again is not
        // refused as taken. Names are compared byte for byte, so a difference in case makes
        // another name.
        return other->name() != session.account() && other->Read<player::PlayerInfo>().name() == name;
    });
}

void ChangeName(Session& session, const player::C2SChangeName& request) {
    const std::string name(Trim(request.name()));
    // The bytes are taken as unsigned because those of non-ASCII characters could be negative as
    // plain char and pass for controls.
    const bool hasControls = std::ranges::any_of(name, [](unsigned char byte) { return byte < ' '; });
    // The limit counts bytes, not characters: 18 Latin letters fit, but only six characters of
    // three bytes each.
    if (name.empty() || name.size() > kMaxNameBytes || hasControls) RefuseName(NameError::Invalid);
    // The client takes such a name for one that is not chosen yet, and would ask again on every return to the hub.
    if (name == session.account()) RefuseName(NameError::Invalid);
    if (IsTakenByAnother(session, name)) RefuseName(NameError::Taken);

    session.Edit<player::PlayerInfo>().set_name(name);
    player::S2CChangeName answer;
    answer.set_name(name);
    session.Send(answer);
}

}  // namespace

void RegisterProfile(Features& features) {
    features.OnNewAccount(CreateProfile);
    features.OnNewDay(CountLoginDay);
    features.OnLoginAndReconnect(PushOrder::Time, PushServerTime);
    features.OnLoginAndReconnect(PushOrder::Player, PushPlayerInfo);
    // Not after a reconnect: the stored step is where to resume, which may lie behind the player's.
    features.OnLogin(PushOrder::Guide, PushGuide);
    features.OnRequest(SaveGuide);
    features.OnRequest(Beat);
    features.OnRequest(ChangeName);
}

bool IsInTutorial(const Session& session) { return session.Read<guide::GuideData>().curguideid() != kTutorialFinished; }

void PushGuide(Session& session) { session.Send<guide::S2CGuideData>(session.Read<guide::GuideData>()); }

void PushServerTime(Session& session) { session.Send<system_::S2CServerTime>(session.now()); }

void PushPlayerInfo(Session& session) { session.Send<player::S2CPlayerInfo>(session.Read<player::PlayerInfo>()); }

void CountOnlineTime(Session& session, int64_t since) {
    // Time before today is cut off: for a player connected since 23:50, at 00:10 only the 600
    // seconds after midnight count. A clock that was set back gives nothing.
    const int64_t seconds = session.now() - std::max(since, StartOfDay(session.now()));
    if (seconds <= 0) return;
    player::LoginInfo& login = *session.Edit<player::PlayerInfo>().mutable_logininfo();
    login.set_dayonlinetime(static_cast<int>(std::min(login.dayonlinetime() + seconds, kDay)));
}

}  // namespace Server
