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
    if (!muteUntilAssigned) return;
    for (const auto& source : GetAudioSources()) {
        if (!std::exchange(source->mute, true)) mutedHere.push_back(source);
    }
}

void SoundOutputBinding::OnEnable() {
    assignRoutine = StartRoutine(AssignWhenReady());
}

Routine SoundOutputBinding::AssignWhenReady() {
    co_await Until(IsControllerReady);
    AssignOutputs();
}

void SoundOutputBinding::AssignOutputs() {
    if (!IsControllerReady()) return;
    for (const auto& source : GetAudioSources()) SoundController::Instance->AssignOutput(source, GetOutputBus(*source));
    for (const auto& source : std::exchange(mutedHere, {})) {
        if (source) source->mute = false;
    }
}

std::vector<Ref<AudioSource>> SoundOutputBinding::GetAudioSources() const {
    std::vector<Ref<AudioSource>> sources = audioSources;
    for (const SourceConfiguration& configuration : sourceConfigurations) sources.push_back(configuration.audioSource);
    std::erase_if(sources, [](const auto& source) { return !source; });
    if (!includeChildren) return sources.empty() ? Object().GetComponents<AudioSource>() : sources;

    std::ranges::copy(Object().GetComponentsInChildren<AudioSource>(true), std::back_inserter(sources));
    return sources;
}

SoundOutputBus SoundOutputBinding::GetOutputBus(const AudioSource& source) const {
    for (const SourceConfiguration& configuration : sourceConfigurations) {
        if (configuration.audioSource.Get() == &source) return configuration.outputBus;
    }
    return defaultOutputBus;
}

}  // namespace Vessa
