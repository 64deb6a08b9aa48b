// The base of the models, each of which mirrors one feature's state on the server for as long as a session lasts.
#pragma once

#include "framework/core/SingletonTemplate.h"
#include "game/core/Model.h"
#include "game/core/NetworkManager.h"
#include "protocol/MakeMessage.h"

template <class T>
class ModelBase : public SingletonTemplate<T>, public Model {
public:
    // Unregisters the model's handlers and drops it; the next inst() makes a fresh one.
    void OnDestory() override {
        NetworkManager::inst().UnregisterAll(this);
        SingletonTemplate<T>::DropInstance();
    }

protected:
    // In Init: `Listen(&ModelMail::S2CSendMail);` or `Listen<mail::S2CSendMail>([this](const auto& msg) { ... });`
    template <class Push>
    void Listen(void (T::*handler)(const Push&)) {
        NetworkManager::inst().RegisterMessageHandler<Push>(static_cast<T*>(this), handler);
    }
    template <class Push, std::invocable<const Push&> Handler>
    void Listen(Handler handler) {
        NetworkManager::inst().RegisterMessageHandler<Push>(this, std::move(handler));
    }

    static void Send(const Message& request) { NetworkManager::inst().Send(request); }
    // The values fill the request's fields in the schema's order: `Send<player::C2SBuyRuneBox>(boxId, count);`
    template <class Request, class... Values>
    static void Send(const Values&... values) {
        Send(MakeMessage<Request>(values...));
    }

    // Whether a request sent now would leave.
    static bool connected() { return NetworkManager::inst().connected(); }
};
