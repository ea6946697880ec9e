// A sound: its score, synthesised as when it is first heard.

#include "AssetCheck.h"
#include "engine/audio/AudioClip.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    CheckAsset(input, "Sounds/Fuzz.json", [](const Engine::Json& json) {
        const Engine::Asset<Engine::AudioClip> clip = Engine::AudioClip::FromJson(json);
        // A clip is synthesised on a thread of its own as it is first heard, and music takes far longer than a second
        // in this build; the search spends its time on the short ones.
        constexpr double longestSynthesised = 4.0;  // seconds
        if (clip->Seconds() > longestSynthesised) return;
        const std::size_t channels = clip->IsStereo() ? 2 : 1;
        Require(clip->Samples().size() == static_cast<std::size_t>(clip->SampleCount()) * channels,
                "the samples fill the clip's length in every channel");
    });
}
