// What a feature works with while it serves one player: their account, their connection, the clock and the dice.
#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "protocol/MakeMessage.h"
#include "server/core/Account.h"
#include "server/core/Calendar.h"
#include "server/core/Random.h"
#include "server/core/Refusal.h"

namespace Server {

class World;
struct Options;

// It lives for one transaction: the sections are committed first and the messages leave afterwards, or neither happens.
class Session {
public:
    Session(World& world, Account& account, int64_t now) : _world(world), _account(account), _now(now) {}

    // The login account, which never changes. The display name is PlayerInfo's.
    const std::string& account() const { return _account.name(); }

    template <class Section>
    const Section& Read() const {
        return _account.Read<Section>();
    }
    template <class Section>
    Section& Edit() {
        return _account.Edit<Section>();
    }
    template <class Section>
    bool Has() const {
        return _account.Has<Section>();
    }
    template <class Section>
    void Erase() {
        _account.Erase<Section>();
    }

    // Sections that belong to the whole server, such as the order of the ladder: shared().Edit<LadderOrder>().
    Account& shared();
    // Another player's account, to read; null when there is none.
    const Account* FindAccount(const std::string& name) const;
    // Every account, this one included, ordered by name.
    std::vector<const Account*> AllAccounts() const;

    // Throws when the message does not fit a frame.
    void Send(const Message& message);
    // The values fill the message's fields in the schema's order: `session.Send<shop::S2CShopData>(data);`
    template <class Push, class... Values>
    void Send(const Values&... values) {
        Send(MakeMessage<Push>(values...));
    }

    // Tells every listener of that event type (server/core/Events.h, or a feature's own), within this transaction.
    template <class Event>
    void Raise(const Event& event) {
        Raise(typeid(Event), &event);
    }

    // Seconds since 1970; it stands still during the transaction.
    int64_t now() const { return _now; }
    Random& random();
    const Options& options() const;

private:
    friend class World;
    void Raise(std::type_index type, const void* event);

    World& _world;
    Account& _account;
    int64_t _now;
    std::vector<std::string> _frames;
    bool _liftsOverlay = false;
};

}  // namespace Server
