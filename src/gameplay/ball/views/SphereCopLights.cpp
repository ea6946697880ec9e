/*
 * Cycles a light through four phases, strobe, pause, flash, pause, by swapping the shared material
 * of one renderer. Start builds the strobe's order of materials, and Update then takes at most one
 * step per call, once the current phase's wait has passed. GoTo resets the counters at each change
 * of phase.
 */
#include "gameplay/ball/views/SphereCopLights.h"

#include "engine/core/Time.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentType.h"

namespace Vessa {
namespace {

constexpr float shortestPause = 0.666f;  // s
constexpr float longestPause = 2.0f;     // s
constexpr int fewestRepetitions = 6;
constexpr int mostRepetitions = 11;

}  // namespace

REGISTER_COMPONENT(SphereCopLights);

void SphereCopLights::Describe(Engine::Fields& fields) {
    fields("theRenderer", theRenderer)("materialRed", materialRed)("materialBlue", materialBlue);
    fields("materialOff", materialOff)("intervalStrobe", intervalStrobe)("intervalNormal", intervalNormal);
    fields("strobesRepetitions", strobesRepetitions)("normalRepetitions", normalRepetitions);
    fields("pause1", pause1)("pause2", pause2)("randomize", randomize);
}

void SphereCopLights::Show(const Engine::Asset<Engine::Material>& material) const {
    if (theRenderer) theRenderer->SetSharedMaterial(material);
}

void SphereCopLights::Start() {
    Show(materialOff);
    materialSequenceStrobe.clear();
    // Gives twelve entries, red and off three times, then blue and off three times; at 0.04 s a
    // step, one pass lasts about half a second.
    for (const auto* colour : {&materialRed, &materialBlue}) {
        for (int flash = 0; flash < 3; ++flash) {
            materialSequenceStrobe.push_back(*colour);
            materialSequenceStrobe.push_back(materialOff);
        }
    }
    lastTime = Engine::Time::Now();
}

void SphereCopLights::GoTo(Play play) {
    currentPlay = play;
    currentRepetition = 0;
    currentIdx = 0;
    Show(play == normal ? materialRed : materialOff);
}

void SphereCopLights::Update() {
    const float now = Engine::Time::Now();
    const float since = now - lastTime;
    switch (currentPlay) {
        case strobe:
            if (since < intervalStrobe) return;
            if (currentRepetition < strobesRepetitions) {
                const int count = static_cast<int>(materialSequenceStrobe.size());
                currentIdx = (currentIdx + 1) % count;
                Show(materialSequenceStrobe[static_cast<std::size_t>(currentIdx)]);
                if (currentIdx == count - 1) ++currentRepetition;
            } else {
                GoTo(pauseAfterStrobe);
                // With `randomize` on, both pauses and `normalRepetitions` are drawn anew before
                // their phase first uses them, so of the described counts and pauses only
                // `strobesRepetitions` has an effect, on the first burst.
                if (randomize) pause1 = random.Range(shortestPause, longestPause);
            }
            break;
        case pauseAfterStrobe:
            if (since < pause1) return;
            GoTo(normal);
            if (randomize) normalRepetitions = random.Range(fewestRepetitions, mostRepetitions + 1);
            break;
        case normal:
            if (since < intervalNormal) return;
            if (currentRepetition < normalRepetitions) {
                // The colour on show decides the next one, which is why GoTo starts this phase on
                // red. A repetition is counted on blue, so six of them take twelve steps, the last
                // one leaving the phase: 3 s at 0.25 s.
                const bool blue = theRenderer && theRenderer->SharedMaterial() == materialRed;
                Show(blue ? materialBlue : materialRed);
                if (blue) ++currentRepetition;
            } else {
                GoTo(pauseAfterNormal);
                if (randomize) pause2 = random.Range(shortestPause, longestPause);
            }
            break;
        default:
            if (since < pause2) return;
            GoTo(strobe);
            if (randomize) strobesRepetitions = random.Range(fewestRepetitions, mostRepetitions + 1);
            break;
    }
    // Reached only after a step; the early returns leave `lastTime` alone so that the wait keeps
    // adding up.
    lastTime = now;
}

}  // namespace Vessa
