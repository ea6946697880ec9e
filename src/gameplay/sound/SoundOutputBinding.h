#pragma once

#include <vector>

#include "engine/audio/AudioSource.h"
#include "gameplay/sound/SoundOutputBus.h"

namespace Vessa {

/// Routes a template's own audio sources to their buses once the sound controller is ready, and mutes them until then.
class SoundOutputBinding final : public Engine::Component {
public:
    struct SourceConfiguration {
        void Describe(Engine::Fields& fields);

        Engine::Ref<Engine::AudioSource> audioSource;
        SoundOutputBus outputBus = SoundOutputBus::SoundFx;
    };

    void Describe(Engine::Fields& fields) override;
    void AssignOutputs();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { assignRoutine.Stop(); }
    Engine::Routine AssignWhenReady();
    /// A source may come up more than once.
    [[nodiscard]] std::vector<Engine::Ref<Engine::AudioSource>> GetAudioSources() const;
    [[nodiscard]] SoundOutputBus GetOutputBus(const Engine::AudioSource& source) const;

    SoundOutputBus defaultOutputBus = SoundOutputBus::SoundFx;
    bool includeChildren = true;
    bool muteUntilAssigned = true;
    std::vector<Engine::Ref<Engine::AudioSource>> audioSources;
    std::vector<SourceConfiguration> sourceConfigurations;

    std::vector<Engine::Ref<Engine::AudioSource>> mutedHere;
    Engine::RoutineHandle assignRoutine;
};

}  // namespace Vessa
