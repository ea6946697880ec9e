#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/core/Lifetime.h"

namespace Engine {

namespace Detail {

struct TaskPromiseBase {
    /// Hands control back to the routine that awaited this one.
    struct Return : std::suspend_always {
        std::coroutine_handle<> caller;
        [[nodiscard]] std::coroutine_handle<> await_suspend(std::coroutine_handle<>) const noexcept { return caller; }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    Return final_suspend() noexcept { return {{}, caller}; }
    void unhandled_exception() { failure = std::current_exception(); }

    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr failure;
};

template <class Result>
struct TaskPromise : TaskPromiseBase {
    void return_value(Result value) { result = std::move(value); }
    std::optional<Result> result;
};

template <>
struct TaskPromise<void> : TaskPromiseBase {
    void return_void() {}
};

struct RunningRoutine;

}  // namespace Detail

/// Work that spans frames and ends with a result. It runs when another routine awaits it.
///
/// Take arguments by value, since the caller's are gone after the first wait, and never make a capturing lambda a
/// coroutine. g++ 12 destroys a closure or aggregate written inside a `co_await` expression twice: there, capture only
/// references, numbers and handles, or name the value on the line before.
template <class Result>
class [[nodiscard]] Task {
public:
    struct promise_type : Detail::TaskPromise<Result> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : coroutine(std::exchange(other.coroutine, {})) {}
    ~Task() {
        if (coroutine) coroutine.destroy();
    }

    [[nodiscard]] bool await_ready() const { return false; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) {
        coroutine.promise().caller = caller;
        return coroutine;
    }
    Result await_resume() {
        if (coroutine.promise().failure) std::rethrow_exception(coroutine.promise().failure);
        if constexpr (!std::is_void_v<Result>) return std::move(*coroutine.promise().result);
    }

private:
    friend struct Detail::RunningRoutine;

    explicit Task(std::coroutine_handle<promise_type> coroutine) : coroutine(coroutine) {}

    std::coroutine_handle<promise_type> coroutine;
};

/// A task without a result. Give it to `StartRoutine`, or await it in another routine.
using Routine = Task<void>;

/// Lets a started routine be watched and stopped. Dropping the handle lets it run on.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Detail::RunningRoutine> routine) : routine(std::move(routine)) {}

    [[nodiscard]] bool IsRunning() const;
    /// A routine that stops itself goes on to its next wait.
    void Stop() const;

private:
    std::weak_ptr<Detail::RunningRoutine> routine;
};

/// Runs the first step at once. The routine ends with its owner; a component's also ends when its object is
/// deactivated.
RoutineHandle StartRoutine(const Owner& owner, Routine routine);
void StopRoutines(const Owner& owner);

/// The moments of a frame at which waiting routines go on.
enum class RoutinePhase { AfterPhysicsStep, AfterUpdate, EndOfFrame };

/// What a routine awaits: a condition, looked at once in each of the phase's turns.
class [[nodiscard]] Wait {
public:
    explicit Wait(std::function<bool()> isOver, RoutinePhase phase = RoutinePhase::AfterUpdate)
        : isOver(std::move(isOver)), phase(phase) {}

    [[nodiscard]] bool await_ready() const { return phase == RoutinePhase::AfterUpdate && isOver(); }
    void await_suspend(std::coroutine_handle<> coroutine);
    void await_resume() const {}

private:
    std::function<bool()> isOver;
    RoutinePhase phase;
};

Wait NextFrame();
Wait Frames(int count);
/// On scaled time.
Wait Seconds(float seconds);
Wait UnscaledSeconds(float seconds);
/// Does not wait when the condition already holds.
Wait Until(std::function<bool()> condition);
Wait NextPhysicsStep();
Wait EndOfFrame();

/// For the runtime.
namespace Routines {

void Resume(RoutinePhase phase);
void Clear();

}  // namespace Routines
}  // namespace Engine
