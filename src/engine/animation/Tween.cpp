/*
 * Turns chained calls into changes on a shared Timeline. Changes go through Edit, which skips a
 * handle that is empty or ended and returns the handle for the next call. Methods that add a step
 * pass it to Timeline::Add, while those that adjust a step act on the one added last and so have
 * to follow it. The list of running timelines shares ownership, so dropping a handle does not stop
 * what is playing.
 */
#include "engine/animation/Tween.h"

#include "engine/animation/Timeline.h"

namespace Engine {

template <class Change>
Tween& Tween::Edit(Change change) {
    // A callback may hand this handle another timeline while the change is still at work on the old one.
    if (const auto held = timeline; IsActive()) change(*held);
    return *this;
}

Tween::Tween(const Owner& owner) : timeline(Timeline::Start(owner)) {}

Tween& Tween::Start(const Owner& owner) {
    // The running list holds the old timeline too, so replacing the handle alone would leave it
    // playing.
    Kill();
    return *this = Tween(owner);
}

void Tween::KillAll(const Owner& owner) {
    Timeline::KillAll(owner);
}

Tween& Tween::Join() {
    return Edit([](Timeline& it) { it.JoinLastStep(); });
}

Tween& Tween::At(float seconds) {
    return Edit([&](Timeline& it) { it.nextStart = std::max(seconds, 0.0f); });
}

Tween& Tween::Wait(float seconds) {
    // With nothing to read, write or call, the step only takes up time.
    return Edit([&](Timeline& it) { it.Add({.seconds = seconds}); });
}

Tween& Tween::Call(Callback callback) {
    // The step has no length, so PlayForward marks it done as soon as it is reached and calls it
    // once in that pass.
    return Edit([&](Timeline& it) { it.Add({.call = std::move(callback)}); });
}

Tween& Tween::Blend(std::function<Vector4()> read, std::function<void(Vector4)> write, Vector4 to, float seconds,
                    Ease ease) {
    return Edit([&](Timeline& it) {
        it.Add({.seconds = seconds, .ease = ease, .read = std::move(read), .write = std::move(write), .to = to});
    });
}

Tween& Tween::Progress(float seconds, Ease ease, FloatSetter set) {
    return Value(0, 1, seconds, ease, std::move(set));
}

Tween& Tween::Value(float from, float to, float seconds, Ease ease, FloatSetter set) {
    // A getter that returns a constant makes the step start from it, not from a live value.
    return Property([from] { return from; }, std::move(set), to, seconds, ease);
}

Tween& Tween::FromPacked(Vector4 value) {
    // Once filled in, the start value is not read when the step begins, and the change is not cut
    // to the short way round. Throws if an active handle has no step yet.
    return Edit([&](Timeline& it) { it.LastStep().from = value; });
}

Tween& Tween::From(float value) {
    return FromPacked(Pack(value));
}

Tween& Tween::From(Vector2 value) {
    return FromPacked(Pack(value));
}

Tween& Tween::From(Vector3 value) {
    return FromPacked(Pack(value));
}

Tween& Tween::From(Color value) {
    return FromPacked(Pack(value));
}

Tween& Tween::Relative() {
    return Edit([](Timeline& it) { it.LastStep().relative = true; });
}

Tween& Tween::ShortestTurn() {
    return Edit([](Timeline& it) { it.LastStep().shortestTurn = true; });
}

Tween& Tween::Delay(float seconds) {
    return Edit([&](Timeline& it) { it.SetDelay(seconds); });
}

Tween& Tween::Loop(int cycles, LoopType type) {
    return Edit([&](Timeline& it) {
        it.loops = cycles;
        it.loopType = type;
    });
}

Tween& Tween::Yoyo(int cycles) {
    return Loop(cycles, LoopType::Yoyo);
}

Tween& Tween::ScaledTime() {
    return Edit([](Timeline& it) { it.scaledTime = true; });
}

Tween& Tween::KeepAlive() {
    return Edit([](Timeline& it) { it.keepAlive = true; });
}

Tween& Tween::OnStart(Callback callback) {
    return Edit([&](Timeline& it) { it.onStart = std::move(callback); });
}

Tween& Tween::OnUpdate(Callback callback) {
    return Edit([&](Timeline& it) { it.onUpdate = std::move(callback); });
}

Tween& Tween::OnLoop(Callback callback) {
    return Edit([&](Timeline& it) { it.onLoop = std::move(callback); });
}

Tween& Tween::OnComplete(Callback callback) {
    return Edit([&](Timeline& it) { it.onComplete = std::move(callback); });
}

Tween& Tween::Play() {
    // A finished timeline stays paused, since it has nothing left to play until it is rewound.
    return Edit([](Timeline& it) { it.paused = it.IsComplete(); });
}

Tween& Tween::Pause() {
    return Edit([](Timeline& it) { it.paused = true; });
}

Tween& Tween::Seek(float seconds) {
    return Edit([&](Timeline& it) { it.Seek(seconds); });
}

Tween& Tween::Rewind() {
    return Pause().Edit([](Timeline& it) { it.Rewind(); });
}

Tween& Tween::Restart() {
    // Rewind has to come first: it clears the completed mark that would make Play keep the pause.
    return Rewind().Play();
}

void Tween::Complete() {
    Edit([](Timeline& it) { it.Finish(); });
}

void Tween::Kill() {
    Edit([](Timeline& it) { it.Kill(); });
}

bool Tween::IsActive() const {
    return timeline && timeline->IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && !timeline->paused;
}

float Tween::Elapsed() const {
    return IsActive() ? timeline->Elapsed() : 0;
}

float Tween::Duration() const {
    return IsActive() ? timeline->Duration() : 0;
}

Tween DelayedCall(const Owner& owner, float seconds, Tween::Callback callback) {
    return Tween(owner).Wait(seconds).Call(std::move(callback));
}

Wait operator co_await(const Tween& tween) {
    // Completion is asked about separately because a kept tween stays alive at its end. The copied
    // handle also keeps a paused timeline from being dropped.
    return Until([tween] { return !tween.IsActive() || tween.timeline->IsComplete(); });
}

}  // namespace Engine
