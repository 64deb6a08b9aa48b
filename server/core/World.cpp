/*
 * Turns the messages of clients into transactions on accounts. Receive sorts a message into a
 * login, a reconnect or an ordinary request; each of these brings the account up to date before
 * its own work runs. Transact carries that work: it commits the player's sections together with
 * the shared ones, and queues the frames only afterwards. Accounts stay cached in _accounts once
 * opened, and _seated holds at most one client for a name, so a client must go through Leave
 * before it is destroyed.
 */
#include "server/core/World.h"

#include <chrono>
#include <random>

#include "platform/base/Log.h"
#include "protocol/Frame.h"
#include "protocol/HoldOn.h"
#include "protocol/login.pb.h"
#include "server/core/Economy.h"
#include "server/core/Profile.h"
#include "server/core/core.pb.h"

namespace Server {
namespace {

constexpr int kWrongToken = 1;
constexpr int kAccountFailed = 2;
constexpr int kKickedByAnotherLogin = 1;

int64_t SystemTime() { return std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()); }

void RefuseLogin(Client& client, int errorCode) {
    login::S2CLogin answer;
    answer.set_errorcode(errorCode);
    client.outgoing.push_back(Frame::Encode(answer));
}

// The client's hold-on overlay has no time-out. Any hero's record lifts it and changes nothing else.
void LiftOverlay(Session& session) {
    // A player without heroes gets nothing from this; otherwise the last hero in the list is sent.
    const auto& heroes = session.Read<player::PlayerInfo>().heroes();
    if (!heroes.empty()) PushHero(session, heroes.rbegin()->id());
}

// Generated message types have one descriptor each, so comparing pointers identifies the type. The
// cast relies on the message being of the generated class, not a DynamicMessage with the same
// descriptor.
template <class Request>
const Request* As(const Message& message) {
    return message.GetDescriptor() == Request::descriptor() ? static_cast<const Request*>(&message) : nullptr;
}

}  // namespace

World::World(Options options, const std::function<void(Features&)>& registerFeatures)
    : _options(std::move(options)), _store(_options.dataDir), _random(_options.seed.value_or(std::random_device()())) {
    // Seat, Tick and Transact call the clock without checking that there is one.
    if (!_options.clock) _options.clock = SystemTime;
    registerFeatures(_features);
}

void World::Receive(Client& client, const Message& request) {
    if (client.hangUp) return;
    // Login and reconnect come before the test for an account, since they are the two requests
    // that a client may send without one.
    if (const auto* login = As<login::C2SLogin>(request)) return LogIn(client, login->account(), login->token());
    if (const auto* resume = As<login::C2SReconnect>(request))
        return Reconnect(client, resume->account(), resume->session());
    if (client.account.empty()) {
        Log::Warning("server: dropped a connection that sent {0} before its login", request.GetDescriptor()->name());
        client.hangUp = true;
        return;
    }
    Serve(client, request);
}

void World::LogIn(Client& client, const std::string& name, const std::string& token) {
    if (!_tokens.Matches(name, token)) {
        Log::Warning("server: refused a login with a wrong token");
        return RefuseLogin(client, kWrongToken);
    }
    const bool entered = Guarded("server: login", [&] {
        Leave(client);
        // No client is passed, so what the hooks send is dropped and cannot precede the login
        // answer. It also comes before Seat: if making the account fails, an earlier connection is
        // not kicked.
        BringUpToDate(name, nullptr);
        Seat(client, name);
        _reconnectKeys.Revoke(name);
        Transact(name, &client, [&](Session& session) {
            login::S2CLogin answer;
            answer.set_account(name);
            answer.set_session(_reconnectKeys.Issue(name));
            session.Send(answer);
            for (const auto& [order, push] : _features._login) push(session);
        });
    });
    if (entered) return;
    // The failure may have come after Seat. If it came before, the account is empty and Leave
    // returns at once.
    Leave(client);
    RefuseLogin(client, kAccountFailed);
}

void World::Reconnect(Client& client, const std::string& name, const std::string& key) {
    if (!_reconnectKeys.Matches(name, key)) {
        Log::Warning("server: refused a reconnect with a wrong key");
        client.hangUp = true;
        return;
    }
    client.hangUp = !Guarded("server: reconnect", [&] {
        Leave(client);
        // Unlike in LogIn, this must precede BringUpToDate, which is given the client here. Seat
        // sets lastSeen; a fresh Client has 0 there, and the online time would be counted from
        // 1970.
        Seat(client, name);
        BringUpToDate(name, &client);
        Transact(name, &client, [&](Session& session) {
            for (const auto& [order, push] : _features._reconnect) push(session);
            // The request that raised the overlay, or its answer, may have gone down with the connection.
            LiftOverlay(session);
            session.Send(login::S2CReconnect());
        });
    });
}

void World::Seat(Client& client, const std::string& name) {
    if (const auto seated = _seated.find(name); seated != _seated.end()) {
        Client& earlier = *seated->second;
        // Leave erases the entry that `seated` points to, so the reference is taken beforehand.
        // Both callers have already run Leave on the new client, so the earlier one is a different
        // connection.
        Leave(earlier);
        login::S2CKickClient kick;
        kick.set_code(kKickedByAnotherLogin);
        earlier.outgoing.push_back(Frame::Encode(kick));
        earlier.hangUp = true;
    }
    _seated[name] = &client;
    client.account = name;
    client.lastSeen = _options.clock();
}

void World::Leave(Client& client) {
    if (client.account.empty()) return;
    // Counts the last stretch of online time. It is guarded because the seat must be given up even
    // when this fails: _seated holds a plain pointer to the client.
    Guarded("server: leaving", [&] { BringUpToDate(client.account, &client); });
    _seated.erase(client.account);
    client.account.clear();
}

void World::Serve(Client& client, const Message& request) {
    // A transaction of its own, so a request that is refused later does not undo the new day or
    // the online time.
    Guarded("server: passing time", [&] { BringUpToDate(client.account, &client); });

    const std::string& name = request.GetDescriptor()->name();
    // Empty when no handler succeeded, false when one did but sent nothing that lifts the overlay,
    // true when it did.
    std::optional<bool> lifted;
    if (const auto found = _features._handlers.find(request.GetDescriptor()); found != _features._handlers.end()) {
        const Features::Handler& handler = found->second;
        lifted = Attempt(client, name, [&](Session& session) { handler.serve(session, request); });
        // The handler's changes and frames are already gone here, so the fallback starts from the
        // state before the request.
        if (!lifted && handler.whenRefused) lifted = Attempt(client, name, handler.whenRefused);
    } else {
        Log::Info("server: ignored {0}", name);
    }
    // A refusal's own answer bypasses the session and is not counted in `lifted`, so a refused
    // request on the list still gets the hero's record unless its fallback lifted the overlay.
    if (HoldOn::IsListed(request, HoldOn::Requests()) && !lifted.value_or(false)) Attempt(client, name, LiftOverlay);
}

std::optional<bool> World::Attempt(Client& client, const std::string& what, const Features::Hook& work) {
    try {
        return Transact(client.account, &client, work);
    } catch (const Refusal& refusal) {
        Log::Info("server: refused {0}: {1}", what, refusal.what());
        if (refusal.answer) client.outgoing.push_back(Frame::Encode(*refusal.answer));
    } catch (...) {
        Log::CurrentException("server: " + what);
    }
    ++_refusals;
    return std::nullopt;
}

void World::Tick() {
    const int64_t now = _options.clock();
    const int64_t before = std::exchange(_lastTick, now);
    // _lastTick starts at 0, so the first tick normally passes this test and visits everyone. That
    // repeats nothing, since BringUpToDate compares the day with the one stored in the account.
    if (now == before || DayNumber(now) == DayNumber(before)) return;
    for (const auto& [name, client] : _seated) Guarded("server: new day", [&] { BringUpToDate(name, client); });
}

// Makes a new account, begins a new day, and counts the time for which `client` has been online.
void World::BringUpToDate(const std::string& name, Client* client) {
    Transact(name, client, [&](Session& session) {
        if (!session.Has<stored::AccountRecord>()) {
            // Creating the record is what makes the account exist for FindAccount and AllAccounts.
            session.Edit<stored::AccountRecord>();
            for (const auto& hook : _features._newAccount) hook(session);
        }
        // A clock that was set back begins no day: with lastday 200 and today 199 nothing happens.
        // The date is stored in the same transaction as the hooks' work, so a hook that throws
        // leaves the day to be begun again at the next call.
        if (const int today = DayNumber(session.now()); today > session.Read<stored::AccountRecord>().lastday()) {
            session.Edit<stored::AccountRecord>().set_lastday(today);
            for (const auto& hook : _features._newDay) hook(session);
        }
        // Swapping the times makes the stretches adjoin: last seen at 100, calls at 130 and 150
        // hand over 100 and then 130.
        if (client) CountOnlineTime(session, std::exchange(client->lastSeen, session.now()));
    });
}

void World::Arrange(const std::string& account, const Features::Hook& change) {
    if (!IsAccountName(account)) throw std::invalid_argument("not an account's name");
    const auto seated = _seated.find(account);
    Client* client = seated == _seated.end() ? nullptr : seated->second;
    BringUpToDate(account, client);
    Transact(account, client, change);
}

bool World::Transact(const std::string& name, Client* client, const Features::Hook& work) {
    Session session(*this, Open(name), _options.clock());
    // Opened for each transaction, because the work may edit it through Session::shared. Do not
    // start another Transact from inside `work`: the inner commit would also store the outer one's
    // unfinished shared changes.
    Account& shared = Open(kShared);
    try {
        work(session);
        Commit({&session._account, &shared});
    } catch (...) {
        session._account.RollBack();
        shared.RollBack();
        throw;
    }
    // Reached only after the commit. Without a client the frames are dropped with the session.
    if (client) std::ranges::move(session._frames, std::back_inserter(client->outgoing));
    return session._liftsOverlay;
}

void World::Commit(std::initializer_list<Account*> accounts) {
    // Both accounts go into a single Save, so the player's sections and the shared ones cannot
    // part ways. The accounts in memory are told only after it succeeds; if it throws, Transact
    // can still roll them back.
    std::map<std::string, SectionBytes> changes;
    for (const Account* account : accounts)
        if (SectionBytes changed = account->Changes(); !changed.empty()) changes[account->name()] = std::move(changed);
    if (!changes.empty()) _store.Save(changes);
    for (Account* account : accounts) account->Commit(changes[account->name()]);
}

// A name that was never stored gets an empty account, which is cached too. Sessions keep
// references to these accounts while others are opened, which works because a std::map does not
// move its elements.
Account& World::Open(const std::string& name) {
    const auto found = _accounts.find(name);
    if (found != _accounts.end()) return found->second;
    return _accounts.try_emplace(name, name, _store.Load(name)).first->second;
}

const Account* World::FindAccount(const std::string& name) {
    const Account& account = Open(name);
    return account.Has<stored::AccountRecord>() ? &account : nullptr;
}

std::vector<const Account*> World::AllAccounts() {
    // The cache holds only the accounts opened so far, so the stored ones are loaded first. The
    // filter below then leaves out names without an AccountRecord.
    for (const std::string& name : _store.AccountNames()) Open(name);
    std::vector<const Account*> accounts;
    for (const auto& [name, account] : _accounts)
        if (account.Has<stored::AccountRecord>()) accounts.push_back(&account);
    return accounts;
}

}  // namespace Server
