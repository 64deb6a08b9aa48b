/*
 * Runs coroutines step by step. Start puts a routine into a shared list as a task and steps it at
 * once; each call of Routines::Step steps the listed tasks again and then drops the ended ones.
 * Stopping a task only clears its owner. The coroutine itself is destroyed when the list lets go
 * of the task, so a routine can stop itself while it is running.
 */
#include "platform/time/Routine.h"

#include "platform/base/Log.h"
#include "platform/time/Time.h"

namespace {

// Frame times that add up to a wait on paper may fall short of it by a rounding error.
constexpr double kTolerance = 1e-4;

Routine CallAfter(float seconds, std::function<void()> action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

void Routine::promise_type::unhandled_exception() { Log::CurrentException("routine"); }

std::suspend_always Routine::promise_type::await_transform(Seconds wait) {
    // Waiting 0.5 s from 2.0 s in frame 60 gives a wakeTime of 2.4999 and a wakeFrame of 61, so
    // even a wait of zero lasts until the next frame.
    wakeTime = Time::now() + wait.count - kTolerance;
    wakeFrame = Time::frame() + 1;
    return {};
}

bool Routine::Step() {
    if (!_handle || _handle.done()) return true;
    promise_type& promise = _handle.promise();
    if (promise.orphaned()) return true;
    // Once the inner routine ends, this one resumes in the same call. With none awaited, the empty
    // inner routine reports true and holds nothing up.
    if (Time::frame() < promise.wakeFrame || Time::now() < promise.wakeTime || !promise.inner.Step()) return false;
    if (promise.orphaned()) return true;  // the inner routine may have ended the object
    _handle.resume();
    return _handle.done();
}

struct RoutineHandle::Task {
    bool running() const { return owner.alive(); }
    void Stop() { owner = {}; }
    void Step() {
        if (running() && routine.Step()) Stop();
    }

    Lifetime owner;
    Routine routine;
};

bool RoutineHandle::running() const {
    const auto task = _task.lock();
    return task && task->running();
}

void RoutineHandle::Stop() {
    if (const auto task = _task.lock()) task->Stop();
}

std::vector<std::shared_ptr<RoutineHandle::Task>>& Routines::tasks() {
    static auto* tasks = new std::vector<std::shared_ptr<RoutineHandle::Task>>;
    return *tasks;
}

RoutineHandle Routines::Start(const Object& owner, Routine routine) {
    const auto task = std::make_shared<RoutineHandle::Task>(RoutineHandle::Task{owner.lifetime(), std::move(routine)});
    // Listed before its first step, so that a StopAll from within that step finds it.
    tasks().push_back(task);
    task->Step();
    RoutineHandle handle;
    handle._task = task;
    return handle;
}

RoutineHandle Routines::After(const Object& owner, float seconds, std::function<void()> action) {
    return Start(owner, CallAfter(seconds, std::move(action)));
}

void Routines::StopAll(const Object& owner) {
    for (const auto& task : tasks())
        if (task->owner == owner.lifetime()) task->Stop();
}

void Routines::Step() {
    // By index, with a share in the task: a step may start more.
    for (size_t i = 0; i < tasks().size(); ++i) std::shared_ptr(tasks()[i])->Step();
    std::erase_if(tasks(), [](const auto& task) { return !task->running(); });
}

void Routines::Clear() { tasks().clear(); }
