/*
 * Holds audio sources silent until the sound controller can give them a bus, then routes them and
 * gives back their own mute flags. Waking mutes the sources, enabling starts a routine that waits
 * for the controller, and the routine ends in the assignment. Both the muting and the assignment
 * gather the sources afresh, and the remembered flags link the two steps.
 */
#include "gameplay/sound/SoundOutputBinding.h"

#include "gameplay/sound/SoundController.h"

namespace Vessa {
namespace {

using namespace Engine;

bool IsControllerReady() {
    return SoundController::Instance && SoundController::Instance->IsReady();
}

}  // namespace

REGISTER_COMPONENT(SoundOutputBinding);

void SoundOutputBinding::SourceConfiguration::Describe(Fields& fields) {
    fields("audioSource", audioSource)("outputBus", outputBus);
}

void SoundOutputBinding::Describe(Fields& fields) {
    fields("defaultOutputBus", defaultOutputBus)("includeChildren", includeChildren);
    fields("muteUntilAssigned", muteUntilAssigned)("audioSources", audioSources);
    fields("sourceConfigurations", sourceConfigurations);
}

void SoundOutputBinding::Awake() {
    // Muting here rather than in the routine closes the gap in which a source could be heard on no
    // assigned bus.
    if (muteUntilAssigned) SetPendingMute(true);
}

void SoundOutputBinding::OnEnable() {
    assignRoutine = StartRoutine(AssignWhenReady());
}

Routine SoundOutputBinding::AssignWhenReady() {
    co_await Until(IsControllerReady);
    AssignOutputs();
}

void SoundOutputBinding::AssignOutputs() {
    // This method is public, so it can be called without the routine's wait; an early call changes
    // nothing and leaves the sources muted.
    if (!IsControllerReady()) return;
    for (const auto& source : GetAudioSources()) {
        SoundController::Instance->AssignOutput(source, GetOutputBus(*source));
        // Restored only after the bus is set, so the first audible moment is already routed.
        RestoreMuteState(*source);
    }
}

void SoundOutputBinding::SetPendingMute(bool mute) {
    for (const auto& source : GetAudioSources()) {
        const auto remembered =
            std::ranges::find(previousMuteStates, source, [](const auto& entry) { return entry.first; });
        // Only the first flag is kept. A second muting would otherwise record the mute applied
        // here as the source's own.
        if (remembered == previousMuteStates.end()) previousMuteStates.emplace_back(source, source->mute);
        source->mute = mute;
    }
}

void SoundOutputBinding::RestoreMuteState(AudioSource& source) {
    const auto remembered =
        std::ranges::find_if(previousMuteStates, [&](const auto& entry) { return entry.first.Get() == &source; });
    // Without an entry the source was not muted here, or was restored before, so its present flag
    // stands.
    if (remembered == previousMuteStates.end()) return;
    source.mute = remembered->second;
    previousMuteStates.erase(remembered);
}

std::vector<Ref<AudioSource>> SoundOutputBinding::GetAudioSources() const {
    std::vector<Ref<AudioSource>> sources;
    const auto add = [&](const Ref<AudioSource>& source) {
        if (source && std::ranges::find(sources, source) == sources.end()) sources.push_back(source);
    };
    std::ranges::for_each(audioSources, add);
    for (const SourceConfiguration& configuration : sourceConfigurations) add(configuration.audioSource);
    if (includeChildren) {
        std::ranges::for_each(Object().GetComponentsInChildren<AudioSource>(true), add);
    } else if (sources.empty()) {
        std::ranges::for_each(Object().GetComponents<AudioSource>(), add);
    }
    return sources;
}

SoundOutputBus SoundOutputBinding::GetOutputBus(const AudioSource& source) const {
    for (const SourceConfiguration& configuration : sourceConfigurations) {
        // If a source is configured twice, the first entry decides.
        if (configuration.audioSource.Get() == &source) return configuration.outputBus;
    }
    return defaultOutputBus;
}

}  // namespace Vessa
