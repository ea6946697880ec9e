#pragma once

#include "devtools/sound/PersistendSoundSampleSaver.h"
#include "engine/scene/Component.h"

/// Gathers the ball's acceleration along its path at every physics step, up to `maxSamples`, for the variation
/// history's plot. "Save samples" stores them and has the plot read them again. Nothing else gathers them: without it
/// the plot would have nothing to show.
class SoundSampleRecorder final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    int maxSamples = 1500;
    [[nodiscard]] const SoundTestData& Samples() const { return samples; }
    void Save();

private:
    void FixedUpdate() override;
    void OnGui() override;

    SoundTestData samples;
    float lastSpeed = -1;  // m/s; below 0 before the first step
    std::string status;
};
