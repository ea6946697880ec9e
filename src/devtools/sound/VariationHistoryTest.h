#pragma once

#include <vector>

#include "devtools/sound/PersistendSoundSampleSaver.h"
#include "engine/animation/AnimationCurve.h"
#include "engine/gui/NamedActions.h"
#include "engine/scene/Component.h"

/// Plots the stored accelerations over a band of the screen: each sample's magnitude, their running average over the
/// last few samples, and the volume that `accelerationToVolume` would make of each, all times 100. The game has no
/// editor with a scene view to draw lines in, so the plot is drawn over the screen.
class VariationHistoryTest final : public Engine::Component, public Engine::Gui::NamedActions {
public:
    void Describe(Engine::Fields& fields) override;
    void DescribeActions(std::vector<Action>& actions) override;

    /// Reads the stored samples again.
    void Load();

    SoundTestData soundTestData;
    Engine::AnimationCurve accelerationToVolume;
    /// How many samples the running average takes at most.
    int numberOfFramesInHistory = 10;
    float variationHistorySum = 0;

    struct Series {
        std::vector<float> magnitudes;
        std::vector<float> averages;
        std::vector<float> volumes;
    };
    /// The three lines, each times 100.
    [[nodiscard]] Series Plot() const;

private:
    void Start() override { Load(); }
    void OnGui() override;
};
