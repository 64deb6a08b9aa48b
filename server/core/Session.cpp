/*
 * Gives a feature its access to the world during one transaction. Lookups are passed to the World,
 * while each message is encoded at once and waits among the session's frames until World::Transact
 * has committed and moves them to the client.
 */
#include "server/core/Session.h"

#include "protocol/Frame.h"
#include "protocol/HoldOn.h"
#include "server/core/World.h"

namespace Server {

Account& Session::shared() { return _world.Open(World::kShared); }

const Account* Session::FindAccount(const std::string& name) const { return _world.FindAccount(name); }

std::vector<const Account*> Session::AllAccounts() const { return _world.AllAccounts(); }

void Session::Send(const Message& message) {
    _frames.push_back(Frame::Encode(message));
    // The flag can only turn on, so one listed answer among several messages is enough.
    _liftsOverlay |= HoldOn::IsListed(message, HoldOn::Answers());
}

void Session::Raise(std::type_index type, const void* event) {
    const auto listeners = _world._features._listeners.find(type);
    if (listeners == _world._features._listeners.end()) return;
    for (const auto& listener : listeners->second) listener(*this, event);
}

Random& Session::random() { return _world._random; }

const Options& Session::options() const { return _world._options; }

}  // namespace Server
