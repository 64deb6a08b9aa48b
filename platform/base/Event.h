// A list of callbacks, each of which ends with its owner.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Object.h"

// The part of Event that does not depend on the arguments.
class EventBase {
public:
    EventBase() = default;
    EventBase(const EventBase&) = delete;
    EventBase& operator=(const EventBase&) = delete;
    ~EventBase() { Clear(); }

    // Drops every callback of `owner`; harmless when there is none.
    void Unsubscribe(const Object* owner);
    void Clear();
    // True when no living callback is subscribed.
    bool empty() const;

protected:
    using Callback = std::function<void(const void* arguments)>;
    void Add(const Object& owner, Callback callback);
    void Call(const void* arguments) const;

private:
    struct Slot {
        Lifetime owner;
        Callback callback;
    };
    std::vector<std::shared_ptr<Slot>> _slots;
};

// Raising runs a snapshot of the callbacks, each as a boundary, so one may subscribe, unsubscribe or destroy the event.
template <class... Arguments>
class Event : public EventBase {
public:
    // `handler` is a method of `owner` or any callable; it takes the event's arguments or none.
    template <class Owner, class Handler>
    void Subscribe(Owner* owner, Handler handler) {
        if constexpr (std::is_member_function_pointer_v<Handler>)
            Listen(*owner, std::move(handler), owner);
        else
            Listen(*owner, std::move(handler));
    }

    void Raise(const Arguments&... arguments) const {
        const Pack pack(arguments...);
        Call(&pack);
    }

private:
    using Pack = std::tuple<const Arguments&...>;

    template <class Handler, class... Self>
    void Listen(const Object& owner, Handler handler, Self*... self) {
        Add(owner, [handler = std::move(handler), self...]([[maybe_unused]] const void* pack) mutable {
            if constexpr (std::is_invocable_v<Handler&, Self*..., const Arguments&...>)
                Invoke(std::index_sequence_for<Arguments...>(), *static_cast<const Pack*>(pack), handler, self...);
            else
                std::invoke(handler, self...);
        });
    }

    template <size_t... Index, class Handler, class... Self>
    static void Invoke(std::index_sequence<Index...>, const Pack& pack, Handler& handler, Self*... self) {
        std::invoke(handler, self..., std::get<Index>(pack)...);
    }
};
