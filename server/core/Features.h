// Where each feature enters its request handlers, hooks and event listeners.
#pragma once

#include <functional>
#include <map>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "server/core/Session.h"

namespace Server {

// The order of the pushes after a login; within one step, the order of registration.
enum class PushOrder { Time, Player, Guide, Progress, Run, Battle };

class Features {
public:
    using Hook = std::function<void(Session&)>;

    // One handler for each request type. `whenRefused` runs, as a transaction of its own, after the handler refused or
    // threw: the place to unlock a client that waits.
    template <class Request>
    void OnRequest(std::function<void(Session&, const Request&)> handler, Hook whenRefused = {}) {
        AddHandler(Request::descriptor(), {[handler = std::move(handler)](Session& session, const Message& request) {
                                               handler(session, static_cast<const Request&>(request));
                                           },
                                           std::move(whenRefused)});
    }
    template <class Request>
    void OnRequest(void (*handler)(Session&, const Request&), Hook whenRefused = {}) {
        OnRequest<Request>(std::function(handler), std::move(whenRefused));
    }

    // Gives a new account its starting state. What it sends is dropped, as the login pushes follow.
    void OnNewAccount(Hook hook) { _newAccount.push_back(std::move(hook)); }
    // Runs once for each local day on which the account is seen, its first day included: before the login pushes
    // (then what it sends is dropped), or at midnight while the player is connected (then it is delivered).
    void OnNewDay(Hook hook) { _newDay.push_back(std::move(hook)); }
    // Pushes the feature's state after S2CLogin.
    void OnLogin(PushOrder order, Hook hook) { _login.emplace(order, std::move(hook)); }
    // Pushes what the client may have missed while it was cut off, before S2CReconnect.
    void OnReconnect(PushOrder order, Hook hook) { _reconnect.emplace(order, std::move(hook)); }
    // For state that an open screen can take again at any time.
    void OnLoginAndReconnect(PushOrder order, const Hook& hook);

    template <class Event>
    void OnEvent(std::function<void(Session&, const Event&)> listener) {
        _listeners[typeid(Event)].push_back([listener = std::move(listener)](Session& session, const void* event) {
            listener(session, *static_cast<const Event*>(event));
        });
    }
    template <class Event>
    void OnEvent(void (*listener)(Session&, const Event&)) {
        OnEvent<Event>(std::function(listener));
    }

private:
    friend class Session;
    friend class World;

    struct Handler {
        std::function<void(Session&, const Message&)> serve;
        Hook whenRefused;
    };
    void AddHandler(const google::protobuf::Descriptor* type, Handler handler);

    std::unordered_map<const google::protobuf::Descriptor*, Handler> _handlers;
    std::unordered_map<std::type_index, std::vector<std::function<void(Session&, const void*)>>> _listeners;
    std::vector<Hook> _newAccount;
    std::vector<Hook> _newDay;
    std::multimap<PushOrder, Hook> _login;
    std::multimap<PushOrder, Hook> _reconnect;
};

// Calls the register function of every feature: server/FeatureList.cpp.
void RegisterAllFeatures(Features& features);

}  // namespace Server
