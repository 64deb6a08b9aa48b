// Timed routines: coroutines that wait for frames, seconds or one another, and end with their owner.
#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Object.h"

// What a routine can co_await, besides another Routine. Each waits for at least one frame.
struct NextFrame {};
struct Seconds {
    explicit Seconds(float count) : count(count) {}
    float count;
};

// A routine does nothing until it is started or awaited. Write it as a function or a method and take its arguments by
// value: references and a lambda's captures are gone after the first wait. A method of an Object ends when that
// object does, and whoever awaits it goes on; the same holds for one that throws.
class [[nodiscard]] Routine {
public:
    struct promise_type;

    Routine() = default;  // one that has nothing to do
    Routine(Routine&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Routine& operator=(Routine other) noexcept {
        std::swap(_handle, other._handle);
        return *this;
    }
    ~Routine() {
        if (_handle) _handle.destroy();
    }

    // Runs it as far as it can go in this frame; true once it has ended.
    bool Step();

private:
    using Coroutine = std::coroutine_handle<promise_type>;
    explicit Routine(Coroutine handle) : _handle(handle) {}

    Coroutine _handle;
};

struct Routine::promise_type {
    struct Inner {
        bool await_ready() { return outer.inner.Step() && !outer.orphaned(); }
        void await_suspend(Coroutine) {}
        void await_resume() { outer.inner = {}; }
        promise_type& outer;
    };

    promise_type() = default;
    template <class Self, class... Arguments>
    requires std::derived_from<std::remove_cvref_t<Self>, Object>
    explicit promise_type(Self& object, Arguments&...) : self(object.lifetime()) {}

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    std::suspend_always await_transform(Seconds wait);
    std::suspend_always await_transform(NextFrame) { return await_transform(Seconds(0)); }
    Inner await_transform(Routine routine) {
        inner = std::move(routine);
        return {*this};
    }

    bool orphaned() const { return self && !self->alive(); }

    std::optional<Lifetime> self;
    Routine inner;
    double wakeTime = 0;
    uint64_t wakeFrame = 0;
};

// Refers to a started routine.
class RoutineHandle {
public:
    RoutineHandle() = default;
    bool running() const;
    // Harmless when it has ended. A routine that stops itself still runs up to its next wait.
    void Stop();

private:
    friend class Routines;
    struct Task;
    std::weak_ptr<Task> _task;
};

// The started routines.
class Routines {
public:
    // Runs `routine` at once up to its first wait, then frame by frame for as long as `owner` lives.
    static RoutineHandle Start(const Object& owner, Routine routine);
    // Calls `action` once, after `seconds`, unless `owner` ends first.
    static RoutineHandle After(const Object& owner, float seconds, std::function<void()> action);
    static void StopAll(const Object& owner);

    static void Step();
    static void Clear();

private:
    static std::vector<std::shared_ptr<RoutineHandle::Task>>& tasks();
};
