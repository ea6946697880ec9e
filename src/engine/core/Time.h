#pragma once

/// The game's clocks, in seconds. "Scaled" time follows the time scale and stands still while the game is paused.
namespace Engine::Time {

inline constexpr int stepsPerSecond = 60;

/// Scaled length of this frame; inside a physics step, of that step.
float DeltaTime();
float UnscaledDeltaTime();
/// Length of a physics step: time scale / 60.
float FixedDeltaTime();

/// Scaled time since start; inside a physics step, the time of that step.
float Now();
float UnscaledNow();
/// Scaled time simulated by physics so far.
float FixedNow();
/// Unscaled time since start, stalls and the background included.
double RealtimeSinceStartup();
int FrameCount();

float TimeScale();
void SetTimeScale(float scale);

bool InPhysicsStep();
/// How far, in 0..1, this frame lies into the last physics step.
float StepFraction();

// For the runtime.

void Reset();
void BeginFrame(double realSeconds);
/// Counts time that passes without frames.
void Skip(double realSeconds);
/// Begins a physics step if one is due; false ends this frame's steps.
bool NextPhysicsStep();

}  // namespace Engine::Time
