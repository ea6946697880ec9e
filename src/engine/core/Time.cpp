/*
 * Advances a set of clocks once a frame and deals out fixed physics steps against them. BeginFrame
 * adds the frame's time and the steps it owes; NextPhysicsStep is then called until it returns
 * false, and while a step is open DeltaTime and Now answer for the step instead of the frame.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace Engine::Time {
namespace {

/// After a stall the game catches up by this much and lets the rest go.
constexpr double maxStepsPerFrame = 5.0;
// Keeps a rounding remainder in stepsDue from setting off an extra step.
constexpr double stepTolerance = 1e-6;

struct Clocks {
    double real = 0.0;
    double unscaled = 0.0;
    double scaled = 0.0;
    double simulated = 0.0;
    double stepsDue = 0.0;
    float unscaledDelta = 1.0f / stepsPerSecond;
    float scaledDelta = 1.0f / stepsPerSecond;
    float stepDelta = 1.0f / stepsPerSecond;
    float scale = 1.0f;
    int frame = 0;
    bool inStep = false;
} clocks;

}  // namespace

float DeltaTime() {
    return clocks.inStep ? clocks.stepDelta : clocks.scaledDelta;
}

float UnscaledDeltaTime() {
    return clocks.unscaledDelta;
}

float FixedDeltaTime() {
    return clocks.inStep ? clocks.stepDelta : clocks.scale / stepsPerSecond;
}

float Now() {
    return static_cast<float>(clocks.inStep ? clocks.simulated : clocks.scaled);
}

float UnscaledNow() {
    return static_cast<float>(clocks.unscaled);
}

float FixedNow() {
    return static_cast<float>(clocks.simulated);
}

double RealtimeSinceStartup() {
    return clocks.real;
}

int FrameCount() {
    return clocks.frame;
}

float TimeScale() {
    return clocks.scale;
}

void SetTimeScale(float scale) {
    clocks.scale = std::max(scale, 0.0f);
}

bool InPhysicsStep() {
    return clocks.inStep;
}

float StepFraction() {
    // Once the frame's steps are done, stepsDue is about zero or below: -0.6 means the last step
    // reaches 0.6 of a step past the frame, which gives 0.4.
    return std::clamp(static_cast<float>(1.0 + clocks.stepsDue + stepTolerance), 0.0f, 1.0f);
}

void Reset() {
    clocks = {};
}

void BeginFrame(double realSeconds) {
    // Capped at 5/60 s, so a stall of one second adds a full second to the real clock but only
    // five steps.
    const double seconds = std::min(realSeconds, maxStepsPerFrame / stepsPerSecond);
    ++clocks.frame;
    clocks.real += realSeconds;
    clocks.unscaled += seconds;
    clocks.scaled += seconds * clocks.scale;
    clocks.unscaledDelta = static_cast<float>(seconds);
    clocks.scaledDelta = static_cast<float>(seconds * clocks.scale);
    // Nothing accrues while paused, so resuming brings no backlog of steps.
    if (clocks.scale > 0.0f) clocks.stepsDue += seconds * stepsPerSecond;
}

void Skip(double realSeconds) {
    clocks.real += realSeconds;
}

bool NextPhysicsStep() {
    // Physics runs up to the frame or just past it, so that what is drawn does not lag a step behind the finger.
    clocks.inStep = clocks.scale > 0.0f && clocks.stepsDue > stepTolerance;
    if (clocks.inStep) {
        // May go below zero: 0.4 due runs one step and leaves -0.6, which later frames make up
        // first.
        clocks.stepsDue -= 1.0;
        clocks.stepDelta = clocks.scale / stepsPerSecond;
        clocks.simulated += static_cast<double>(clocks.scale) / stepsPerSecond;
    }
    return clocks.inStep;
}

}  // namespace Engine::Time
