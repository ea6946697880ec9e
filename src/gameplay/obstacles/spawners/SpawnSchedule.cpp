/*
 * Tells, step by step, whether a release is due.
 */
#include "gameplay/obstacles/spawners/SpawnSchedule.h"

namespace Vessa {

void SpawnSchedule::Start(float now) {
    isActive = true;
    startTime = now;
    running = false;
}

float SpawnSchedule::Shift(const Jitter& jitter) const {
    return intervalVariation <= 0.0f || !jitter ? 0.0f : jitter(intervalVariation);
}

bool SpawnSchedule::Step(float now, float step, const Jitter& jitter) {
    if (!isActive) return false;
    const float halfStep = 0.5f * step;
    if (!running) {
        if (now - startTime - delay < -halfStep) return false;
        running = true;
        lastIntervalTime = now - interval;
        nextDuration = Shift(jitter);
    }
    // Half a step of tolerance picks the step nearest the due time.
    if (now - lastIntervalTime - nextDuration < -halfStep) return false;
    // Adding interval instead of taking now keeps variations from piling up: at 2 s, releases stay
    // around 0, 2 and 4 s after the delay.
    lastIntervalTime += interval;
    nextDuration = interval + Shift(jitter);
    return true;
}

}  // namespace Vessa
