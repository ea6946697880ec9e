#pragma once

#include <utility>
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
    /// The listed sources, then the configured ones, then those found on the object; each once.
    [[nodiscard]] std::vector<Engine::Ref<Engine::AudioSource>> GetAudioSources() const;
    [[nodiscard]] SoundOutputBus GetOutputBus(const Engine::AudioSource& source) const;
    /// Mutes or unmutes every source, remembering the flag each had first.
    void SetPendingMute(bool mute);
    void RestoreMuteState(Engine::AudioSource& source);

    SoundOutputBus defaultOutputBus = SoundOutputBus::SoundFx;
    bool includeChildren = true;
    bool muteUntilAssigned = true;
    std::vector<Engine::Ref<Engine::AudioSource>> audioSources;
    std::vector<SourceConfiguration> sourceConfigurations;

    /// The mute flag each source had before it was muted here, so that one muted on the template stays muted.
    std::vector<std::pair<Engine::Ref<Engine::AudioSource>, bool>> previousMuteStates;
    Engine::RoutineHandle assignRoutine;
};

}  // namespace Vessa
