#include "engine/core/Routine.h"

#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace Engine {

struct Detail::RunningRoutine {
    RunningRoutine(Lifetime owner, Routine started)
        : owner(owner), routine(std::move(started)), waiting(routine.coroutine) {}

    [[nodiscard]] bool IsRunning() const { return !stopped && owner.IsAlive(); }

    /// Runs to the next wait if the last one is over. A failure is logged and ends the routine.
    void Step() {
        RunningRoutine* const outer = std::exchange(current, this);
        try {
            if (!isOver || isOver()) waiting.resume();
            if (routine.coroutine.done()) {
                stopped = true;
                routine.await_resume();
            }
        } catch (...) {
            stopped = true;
            Log::CurrentException();
        }
        current = outer;
    }

    static inline RunningRoutine* current = nullptr;

    Lifetime owner;
    Routine routine;
    /// The innermost of the tasks that await one another.
    std::coroutine_handle<> waiting;
    std::function<bool()> isOver;
    RoutinePhase phase = RoutinePhase::AfterUpdate;
    bool stopped = false;
};

namespace {

using Detail::RunningRoutine;

std::vector<std::shared_ptr<RunningRoutine>> routines;

/// Sums of frame times fall a hair short of round numbers.
constexpr float timeTolerance = 1e-4f;

Wait UntilClock(float (*clock)(), float seconds) {
    return Wait([clock, end = clock() + seconds - timeTolerance, frame = Time::FrameCount()] {
        return Time::FrameCount() > frame && clock() >= end;
    });
}

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = routine.lock();
    return running && running->IsRunning();
}

void RoutineHandle::Stop() const {
    if (const auto running = routine.lock()) running->stopped = true;
}

RoutineHandle StartRoutine(const Owner& owner, Routine routine) {
    const auto running = std::make_shared<RunningRoutine>(owner.GetLifetime(), std::move(routine));
    routines.push_back(running);
    if (running->IsRunning()) running->Step();
    return RoutineHandle(running);
}

void StopRoutines(const Owner& owner) {
    for (const auto& routine : routines) {
        if (routine->owner == owner.GetLifetime()) routine->stopped = true;
    }
}

void Wait::await_suspend(std::coroutine_handle<> coroutine) {
    RunningRoutine& routine = *RunningRoutine::current;
    routine.waiting = coroutine;
    routine.isOver = std::move(isOver);
    routine.phase = phase;
}

Wait NextFrame() {
    return Frames(1);
}

Wait Frames(int count) {
    return Wait([end = Time::FrameCount() + count] { return Time::FrameCount() >= end; });
}

Wait Seconds(float seconds) {
    return UntilClock(Time::Now, seconds);
}

Wait UnscaledSeconds(float seconds) {
    return UntilClock(Time::UnscaledNow, seconds);
}

Wait Until(std::function<bool()> condition) {
    return Wait(std::move(condition));
}

Wait NextPhysicsStep() {
    return Wait({}, RoutinePhase::AfterPhysicsStep);
}

Wait EndOfFrame() {
    return Wait({}, RoutinePhase::EndOfFrame);
}

void Routines::Resume(RoutinePhase phase) {
    // By index: routines that start meanwhile are appended, and have had their turn.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& routine = *routines[i];
        if (routine.phase == phase && routine.IsRunning()) routine.Step();
    }

    // The locals of an ended routine may start or stop others as they go, so they go once the list is whole again.
    std::vector<std::shared_ptr<RunningRoutine>> ended;
    for (auto& routine : routines) {
        if (!routine->IsRunning()) ended.push_back(std::move(routine));
    }
    std::erase(routines, nullptr);
}

void Routines::Clear() {
    std::exchange(routines, {});
}

}  // namespace Engine
