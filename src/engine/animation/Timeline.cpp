/*
 * Plays steps along a clock that can be delayed, looped, sought and rewound. AdvanceAll moves the
 * running timelines through Advance and MoveTo, which plays out whole cycles and then walks the
 * steps forwards or backwards to the new position. A step's phase records how far the walk has
 * taken it. Writes and callbacks may kill or move their own timeline, which raises the
 * interruptions count and makes the walk beneath them stop by returning false.
 */
#include "engine/animation/Timeline.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace Engine {
namespace {

using Phase = Timeline::Step::Phase;

constexpr float tolerance = 1e-5f;  // s; sixty frames of 1/60 s must make a second

std::vector<std::shared_ptr<Timeline>>& Running() {
    static std::vector<std::shared_ptr<Timeline>> running;
    return running;
}

Vector4 ChangeOf(Timeline::Step& step) {
    // Asked before the next line fills in the start value, after which a given one could not be
    // told from one just read.
    const bool turnFreely = step.from.has_value() || !step.shortestTurn;
    if (!step.from) step.from = step.read();
    if (step.relative) return step.to;
    const Vector4 change = step.to - *step.from;
    // From 350 to 10 degrees the change is -340, which rounds to -1 turn and so becomes 20.
    return turnFreely ? change : change - 360.0f * glm::round(change / 360.0f);
}

}  // namespace

std::shared_ptr<Timeline> Timeline::Start(const Owner& owner) {
    auto timeline = std::make_shared<Timeline>();
    timeline->owner = owner.GetLifetime();
    return Running().emplace_back(std::move(timeline));
}

void Timeline::AdvanceAll(float scaledSeconds, float unscaledSeconds) {
    auto& running = Running();
    // Timelines that the callbacks start wait for the next frame.
    for (std::size_t i = 0, count = running.size(); i < count; ++i) {
        Timeline& timeline = *running[i];
        if (timeline.paused || !timeline.IsAlive()) continue;
        const float seconds = timeline.scaledTime ? scaledSeconds : unscaledSeconds;
        try {
            timeline.Advance(seconds);
        } catch (...) {
            Log::CurrentException();
            timeline.Kill();
        }
    }
    std::erase_if(running, [](const auto& timeline) {
        // Paused and with no handle left, it could not be played again.
        const bool forgotten = timeline->paused && timeline.use_count() == 1;
        return forgotten || !timeline->IsAlive();
    });
}

void Timeline::KillAll(const Owner& owner) {
    for (const auto& timeline : Running()) {
        if (timeline->owner == owner.GetLifetime()) timeline->Kill();
    }
}

void Timeline::Clear() {
    for (const auto& timeline : std::exchange(Running(), {})) timeline->Kill();
}

void Timeline::Add(Step step) {
    step.start = nextStart.value_or(length);
    step.seconds = std::max(step.seconds, 0.0f);
    nextStart.reset();
    length = std::max(length, step.start + step.seconds);
    // Goes before the first later start, so steps with equal starts keep the order they were added
    // in.
    const auto later = std::ranges::find_if(steps, [&](const Step& other) { return other.start > step.start; });
    lastStep = &*steps.insert(later, std::move(step));
}

Timeline::Step& Timeline::LastStep() {
    if (lastStep == nullptr) throw std::logic_error("The tween has no step to change yet");
    return *lastStep;
}

void Timeline::JoinLastStep() {
    nextStart = lastStep != nullptr ? lastStep->start : 0;
}

float Timeline::Duration() const {
    return loops < 0 ? std::numeric_limits<float>::infinity() : length * static_cast<float>(std::max(loops, 1));
}

void Timeline::SetDelay(float seconds) {
    delay = std::max(seconds, 0.0f);
    elapsed = -delay;
}

void Timeline::Kill() {
    killed = true;
    // Tells a walk in progress, further up the call stack, to stop.
    ++interruptions;
}

void Timeline::Rewind() {
    ++interruptions;
    complete = false;
    cycle = 0;
    elapsed = -delay;
    // This lies before every start, so steps already begun go back to their first value. The cycle
    // has to be 0 by now, as Incremental adds it to the share.
    PlayBackward(-1);
}

void Timeline::Seek(float seconds) {
    ++interruptions;
    // MoveTo only counts cycles upwards, so an earlier moment is reached from the start.
    if (seconds < elapsed) Rewind();
    MoveTo(std::max(seconds, 0.0f), Calls::Skip);
}

void Timeline::Finish() {
    ++interruptions;
    // An endless timeline would never leave the loop in MoveTo.
    if (loops >= 0 && !complete) Advance(std::numeric_limits<float>::max());
}

void Timeline::Advance(float seconds) {
    if (elapsed + seconds < 0) {
        elapsed += seconds;
        return;
    }
    if (!std::exchange(started, true) && !Invoke(onStart)) return;
    if (!MoveTo(elapsed + seconds, Calls::Fire) || !Invoke(onUpdate) || !IsAtEnd()) return;
    // Set before the callback, which may then restart a kept timeline. As killed may be set by
    // now, only the owner is asked about below.
    complete = true;
    paused = true;
    killed = !keepAlive;
    if (onComplete && owner.IsAlive()) onComplete();
}

bool Timeline::MoveTo(float seconds, Calls calls) {
    elapsed = seconds + tolerance >= Duration() ? Duration() : seconds;
    const auto cycleStart = [this] { return static_cast<float>(cycle) * length; };
    // With a length of 1, three loops and 2.5 s elapsed, this plays out cycles 0 and 1 and leaves
    // 0.5 s of cycle 2 to the last line. Without the check on length, an endless timeline of
    // length 0 would hang here.
    while (length > 0 && (loops < 0 || cycle + 1 < loops) && elapsed >= cycleStart() + length) {
        if (!PlayCycleTo(length, calls)) return false;
        ++cycle;
        // Restart puts the values back, Incremental only readies the steps to run again, and Yoyo
        // needs neither, as its next cycle walks back over the same phases.
        if (loopType == LoopType::Restart && !PlayBackward(-1)) return false;
        if (loopType == LoopType::Incremental) {
            for (Step& step : steps) step.phase = Phase::Waiting;
        }
        if (calls == Calls::Fire && !Invoke(onLoop)) return false;
    }
    return PlayCycleTo(IsAtEnd() ? length : elapsed - cycleStart(), calls);
}

bool Timeline::PlayCycleTo(float position, Calls calls) {
    const bool returning = loopType == LoopType::Yoyo && cycle % 2 == 1;
    return returning ? PlayBackward(length - position) : PlayForward(position, calls);
}

bool Timeline::PlayForward(float position, Calls calls) {
    position += tolerance;
    for (Step& step : steps) {
        if (step.start > position) break;
        if (step.phase == Phase::Done) continue;
        step.phase = position >= step.start + step.seconds ? Phase::Done : Phase::Running;
        if (!Apply(step, position) || (calls == Calls::Fire && !Invoke(step.call))) return false;
    }
    return true;
}

bool Timeline::PlayBackward(float position) {
    // In reverse, so that where two steps drive one value, the earlier one's start is written
    // last.
    for (auto step = steps.rbegin(); step != steps.rend(); ++step) {
        if (step->phase == Phase::Waiting || position > step->start + step->seconds) continue;
        step->phase = position <= step->start ? Phase::Waiting : Phase::Running;
        if (!Apply(*step, position)) return false;
    }
    return true;
}

bool Timeline::Apply(Step& step, float position) {
    if (!step.write) return true;
    if (!step.change) step.change = ChangeOf(step);

    float share = step.phase == Phase::Done ? 1 : 0;
    if (step.phase == Phase::Running) share = Eased(step.ease, (position - step.start) / step.seconds);
    // Halfway through cycle 2, a linear step stands at 2.5 times its change.
    if (loopType == LoopType::Incremental) share += static_cast<float>(cycle);
    const bool arrived = share == 1 && !step.relative;  // ends on exactly the value that was asked for

    const int before = interruptions;
    // A short turn from 350 to 10 ends on 10, not on 350 + 20 = 370.
    step.write(arrived ? step.to : *step.from + *step.change * share);
    return interruptions == before && IsAlive();
}

bool Timeline::Invoke(const std::function<void()>& callback) {
    if (!callback) return true;
    const int before = interruptions;
    callback();
    return interruptions == before && IsAlive();
}

}  // namespace Engine
