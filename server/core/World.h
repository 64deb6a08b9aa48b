// The local server without its sockets: accounts, logins, and each request as one transaction.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "server/core/Features.h"
#include "server/core/Keys.h"
#include "server/core/Options.h"
#include "server/core/Store.h"

namespace Server {

// One connection, as the world sees it. Its owner delivers the frames and hangs up when asked.
struct Client {
    std::string account;  // empty until it has logged in
    std::vector<std::string> outgoing;
    bool hangUp = false;
    int64_t lastSeen = 0;
};

class World {
public:
    // Throws when the database cannot be opened.
    explicit World(Options options, const std::function<void(Features&)>& registerFeatures = RegisterAllFeatures);

    // The login server's half, and the one member that may be used from another thread.
    Keys& tokens() { return _tokens; }

    void Receive(Client& client, const Message& request);
    // Call before the client is destroyed.
    void Leave(Client& client);
    // Begins a new day for those who are connected when midnight has passed.
    void Tick();

    // Runs `change` as a transaction on that account, which is made first when it is new. What it sends reaches the
    // player if connected, and what it throws reaches the caller.
    void Arrange(const std::string& account, const Features::Hook& change);
    const Account* FindAccount(const std::string& name);
    std::vector<const Account*> AllAccounts();
    // How many requests were refused or failed.
    int refusals() const { return _refusals; }

private:
    friend class Session;

    // The name under which the whole server's sections are stored; no player can have it.
    static inline const std::string kShared;

    void LogIn(Client& client, const std::string& name, const std::string& token);
    void Reconnect(Client& client, const std::string& name, const std::string& key);
    void Seat(Client& client, const std::string& name);
    void Serve(Client& client, const Message& request);
    // Transact, with a refusal or failure logged and answered; nothing then.
    std::optional<bool> Attempt(Client& client, const std::string& what, const Features::Hook& work);
    void BringUpToDate(const std::string& name, Client* client);
    // True when what it sent lifts the client's waiting overlay.
    bool Transact(const std::string& name, Client* client, const Features::Hook& work);
    void Commit(std::initializer_list<Account*> accounts);
    Account& Open(const std::string& name);

    Options _options;
    Store _store;
    Features _features;
    Random _random;
    Keys _tokens;
    Keys _reconnectKeys;
    std::map<std::string, Account> _accounts;
    std::map<std::string, Client*> _seated;
    int64_t _lastTick = 0;
    int _refusals = 0;
};

}  // namespace Server
