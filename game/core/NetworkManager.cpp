/*
 * Moves messages and errors between the socket's thread and the main thread. Socket callbacks only
 * leave results behind: OnReceive queues decoded frames, OnException stores an error text, and
 * OnConnected sets the state. OnUpdate then acts on them once a frame, in the order of connect
 * callback, timeout, stored error and message queue. Failures on the main thread, such as those in
 * Send, go through the same stored error, so a lost connection is handled in one place,
 * DealException.
 */
#include "game/core/NetworkManager.h"

#include <ranges>

#include "game/core/ModelLogin.h"
#include "game/tables/Text.h"

namespace {

// Memory set aside, not a limit: a longer message makes the buffer grow.
constexpr size_t SEND_BUFFER_CAPACITY = 4096;
constexpr float kConnectTimeout = 5;
constexpr const char* kTimeoutError = "connection timed out (10060)";

}  // namespace

// Every id starts with the same empty list, so no entry is null. Sharing it is harmless, as a list
// is replaced and not changed.
NetworkManager::NetworkManager() : _handlerDict(ProtoId::count(), std::make_shared<std::vector<Registration>>()) {
    _ms.reserve(SEND_BUFFER_CAPACITY);
}

void NetworkManager::Connect(const std::string& ip, uint16_t port, std::function<void()> onConnected) {
    if (_networkState != ENetworkState::Disconnect) return;
    _ip = ip;
    _port = port;
    _onConnected = std::move(onConnected);
    _connectTime = 0;
    _framesSent = _framesReceived = 0;
    _shortFrameText = Text::Get(Text::FrameTooShort);
    // Set before the client exists, because OnConnected may run on the socket's thread: set later,
    // this could overwrite Connected with Connecting.
    _networkState = ENetworkState::Connecting;
    Log::Info("connecting {0}", ip);
    try {
        _tcpClient = std::make_unique<TcpClient>([this](const std::string& error) { OnException(error); });
        _tcpClient->Connect(
            ip, port,
            [this](std::string_view body) {
                OnReceive(body);
                // Counted after OnReceive, so that a good frame is already in the queue when the
                // count shows it. Bad frames count too, as OnReceive catches their errors.
                ++_framesReceived;
            },
            [this] { OnConnected(); });
    } catch (const std::exception& error) {
        // A bad address would otherwise escape to the caller and leave the state stuck in Connecting.
        OnException(error.what());
    }
}

void NetworkManager::Send(const Message& message) {
    // Also true while still Connecting: the stored error then ends that attempt at the next
    // OnUpdate.
    if (!connected()) return OnException(Text::Get(Text::NotConnected));
    _ms.clear();
    try {
        // The whole frame is built before anything goes to the socket, so a message that fails
        // here sends nothing.
        Frame::Append(message, _ms);
    } catch (const std::exception& error) {
        return OnException(error.what());
    }
    _tcpClient->Send(_ms);
    ++_framesSent;
    onSendMsg.Raise(message);
}

void NetworkManager::Disconnect() {
    Log::Info("Disconnect {0}", _ip);
    CloseSocket();
}

// The client goes first, and its thread with it, so that a late OnConnected can't set the state
// back to Connected. The callback is cleared so that it can't run for a later connection.
void NetworkManager::CloseSocket() {
    _tcpClient.reset();
    _networkState = ENetworkState::Disconnect;
    _onConnected = nullptr;
}

void NetworkManager::DropPending() {
    const std::lock_guard lock(_lock);
    _msgQueue.clear();
    _exception.reset();
}

NetworkManager::Traffic NetworkManager::CatchUp() {
    if (!_tcpClient) return {};
    _tcpClient->CatchUp();
    return {_tcpClient->connected(), _port, _framesSent, _framesReceived};
}

// Works on a copy and swaps it in, so a handler added during a dispatch is first called for the
// next message. Entries of dead owners are dropped on the way, or they would pile up.
void NetworkManager::AddHandler(MessageType type, const Object& owner, std::string function, Callback callback) {
    HandlerList& list = _handlerDict[ProtoId::GetProtoId(type)];
    auto handlers = *list;
    std::erase_if(handlers, [](const Registration& handler) { return !handler.owner.alive(); });
    handlers.push_back({owner.lifetime(), std::move(function), std::move(callback)});
    list = std::make_shared<std::vector<Registration>>(std::move(handlers));
}

bool NetworkManager::RemoveHandler(uint16_t id, const Object& owner, const std::string& function) {
    HandlerList& list = _handlerDict[id];
    const auto last = std::ranges::find_if(list->rbegin(), list->rend(), [&](const Registration& handler) {
        return handler.owner == owner.lifetime() && (function.empty() || handler.function == function);
    });
    if (last == list->rend()) return false;
    auto handlers = *list;
    // Turns the reverse position into an index. With three registrations, a match on the newest
    // gives 3 - 0 - 1 = 2, and one on the oldest 3 - 2 - 1 = 0.
    handlers.erase(handlers.begin() + (list->rend() - last - 1));
    list = std::make_shared<std::vector<Registration>>(std::move(handlers));
    return true;
}

// Each call removes one registration, whatever its function, so it is repeated for an id until
// none is left.
void NetworkManager::UnregisterAll(const Object* owner) {
    for (uint16_t id = 0; id < _handlerDict.size(); ++id)
        while (RemoveHandler(id, *owner)) continue;
}

void NetworkManager::OnReceive(std::string_view body) {
    if (body.size() < Frame::kIdLength) return Log::Info(_shortFrameText);
    try {
        // Decoded before the lock is taken, so the main thread waits only for the push.
        Frame frame = Frame::Decode(body);
        const std::lock_guard lock(_lock);
        _msgQueue.push_back(std::move(frame));
    } catch (const std::exception& error) {
        Log::Info(error.what());
    }
}

// Keeps just the latest error: several failures before the next update lead to one disconnect.
void NetworkManager::OnException(const std::string& error) {
    const std::lock_guard lock(_lock);
    _exception = error;
}

void NetworkManager::OnUpdate(float deltaTime) {
    if (_onConnected && connected()) RunConnectCallback();
    if (_networkState == ENetworkState::Connecting) {
        _connectTime += deltaTime;
        // With updates of 0.5 seconds the tenth one reaches 5 and stores the error, which
        // DealException handles in the same update.
        if (_connectTime >= kConnectTimeout) OnException(kTimeoutError);
    }
    DealException();
    DispatchQueue();
}

void NetworkManager::OnDestroy() {
    if (connected()) return Disconnect();
    CloseSocket();
}

void NetworkManager::RunConnectCallback() {
    // Taken before it runs, so that a callback that fails is not run again in every frame.
    std::exchange(_onConnected, nullptr)();
    Log::Info("connected {0}", _ip);
}

void NetworkManager::DealException() {
    // The lock ends with this statement. Held during Disconnect, it could block for good: the
    // socket's thread might be waiting for it in OnReceive while Disconnect waits for that thread.
    if (const std::lock_guard lock(_lock); !_exception) return;
    // The socket's thread ends first: an error that it added after this one would be held against the next attempt.
    Disconnect();
    Log::Error("net error {0}", *std::exchange(_exception, std::nullopt));
    ModelLogin::inst().OnNetDisconnect(_ip, _port);
}

void NetworkManager::DispatchQueue() {
    while (const std::optional<Frame> frame = TakeMessage())
        if (!Guarded("message handler", [&] { Dispatch(*frame); })) return;
}

// Holds the lock for one message at a time, so handlers run without it and may call Send or
// DropPending, which can take it themselves.
std::optional<Frame> NetworkManager::TakeMessage() {
    const std::lock_guard lock(_lock);
    if (_msgQueue.empty()) return std::nullopt;
    Frame frame = std::move(_msgQueue.front());
    _msgQueue.pop_front();
    return frame;
}

void NetworkManager::Dispatch(const Frame& frame) {
    onReceiveMsg.Raise(*frame.message);
    // This copy of the pointer keeps the list alive if a handler registers or unregisters and so
    // replaces it.
    const HandlerList handlers = _handlerDict[frame.id];
    bool handled = false;
    for (const Registration& handler : *handlers) {
        // An earlier handler for this same message may have destroyed the owner.
        if (!handler.owner.alive()) continue;
        handled = true;
        handler.callback(*frame.message);
    }
    if (!handled) Log::Warning("未监听的网络消息 {0}", frame.message->GetDescriptor()->name());
}
