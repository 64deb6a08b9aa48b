// The client's one connection to a game server: sends messages, and hands received ones to their handlers once a frame.
#pragma once

#include <atomic>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/SingletonBehaviour.h"
#include "framework/net/TcpClient.h"
#include "platform/base/Event.h"
#include "protocol/Frame.h"

// Main thread only, except for OnReceive.
class NetworkManager : public SingletonBehaviour<NetworkManager> {
public:
    enum class ENetworkState { Disconnect, Connecting, Connected };

    // The present connection as the socket knows it, and the frames that have crossed it.
    struct Traffic {
        bool open = false;
        uint16_t port = 0;
        uint64_t sent = 0, received = 0;
    };

    Event<Message> onSendMsg;     // once the frame has been handed to the socket
    Event<Message> onReceiveMsg;  // before the message's handlers

    NetworkManager();

    ENetworkState networkState() const { return _networkState; }
    bool connected() const { return _networkState == ENetworkState::Connected; }

    // Ignored unless disconnected. `onConnected` runs in the frame after the connection is made.
    void Connect(const std::string& ip, uint16_t port, std::function<void()> onConnected);
    // Never throws: a failure, such as having no connection, is dealt with in the next frame as a lost connection.
    void Send(const Message& message);
    // What has been received is still dispatched.
    void Disconnect();
    // Forgets the received messages and the error that are waiting for the next frame.
    void DropPending();

    // `handler` is a method of `owner` or any callable, and takes a `const T&`. It ends with its owner.
    template <class T, class Owner, class Handler>
    void RegisterMessageHandler(Owner* owner, Handler handler) {
        AddHandler(T::descriptor(), *owner, FunctionKey(handler),
                   [owner, handler = std::move(handler)](const Message& message) {
                       if constexpr (std::is_member_function_pointer_v<Handler>)
                           std::invoke(handler, owner, static_cast<const T&>(message));
                       else
                           handler(static_cast<const T&>(message));
                   });
    }
    // Removes the one registration of that owner and method for T that was made last, if any. A callable that is
    // not a method can only go with its owner, through UnregisterAll.
    template <class T, class Owner, class Handler>
    requires std::is_member_function_pointer_v<Handler>
    void UnregisterMessagehandler(const Owner* owner, Handler handler) {
        RemoveHandler(ProtoId::GetProtoId(T::descriptor()), *owner, FunctionKey(handler));
    }
    void UnregisterAll(const Object* owner);

    // Parses a frame's body and queues its message; a bad one is logged and dropped. Runs on the socket's thread.
    void OnReceive(std::string_view body);
    // Hands the queued messages to their handlers. A handler that fails leaves the rest for the next call.
    void DispatchQueue();
    // For whoever steps time by hand; see TcpClient::CatchUp.
    Traffic CatchUp();

protected:
    void OnUpdate(float deltaTime) override;
    void OnDestroy() override;

private:
    using Callback = std::function<void(const Message&)>;
    struct Registration {
        Lifetime owner;
        std::string function;  // the method's bytes; empty for any other callable
        Callback callback;
    };
    // Replaced, never changed, so that a handler may register and unregister while the list is being called.
    using HandlerList = std::shared_ptr<const std::vector<Registration>>;

    // What tells two methods apart; a callable that is not a method has no key, and is never removed by one.
    template <class Handler>
    static std::string FunctionKey(const Handler& handler) {
        if constexpr (!std::is_member_function_pointer_v<Handler>)
            return {};
        else
            return {reinterpret_cast<const char*>(&handler), sizeof handler};
    }
    void AddHandler(MessageType type, const Object& owner, std::string function, Callback callback);
    // An empty `function` removes whatever the owner registered last.
    bool RemoveHandler(uint16_t id, const Object& owner, const std::string& function = {});
    void RunConnectCallback();
    void OnConnected() { _networkState = ENetworkState::Connected; }
    void OnException(const std::string& error);
    void DealException();
    void CloseSocket();
    std::optional<Frame> TakeMessage();
    void Dispatch(const Frame& frame);

    std::function<void()> _onConnected;
    std::string _ms;                        // reused for framing
    std::vector<HandlerList> _handlerDict;  // by message id
    std::string _ip;
    uint16_t _port = 0;
    float _connectTime = 0;
    uint64_t _framesSent = 0;

    // Shared with the socket's thread.
    std::atomic<ENetworkState> _networkState = ENetworkState::Disconnect;
    std::atomic<uint64_t> _framesReceived = 0;
    std::mutex _lock;
    std::deque<Frame> _msgQueue;
    std::optional<std::string> _exception;
    std::string _shortFrameText;  // looked up beforehand, as the tables belong to the main thread

    std::unique_ptr<TcpClient> _tcpClient;  // last, so that its thread ends before what it uses
};
