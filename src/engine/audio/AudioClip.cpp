/*
 * Holds a score and renders it to samples at most once, either ahead of time on another thread or
 * when the samples are first asked for. Prepare and Samples both go through Synthesis::Begin,
 * where the first caller decides which of the two it is.
 */
#include "engine/audio/AudioClip.h"

#include <future>

#include "engine/audio/Audio.h"
#include "engine/audio/synth/Score.h"
#include "engine/core/MemoryTally.h"

namespace Engine {

namespace {

MemoryTally& Tally() {
    static MemoryTally tally("sounds");
    return tally;
}

}  // namespace

struct AudioClip::Synthesis {
    void Begin(std::launch policy) {
        if (samples.valid()) return;
        samples = std::async(policy, [this] { return score.Render(); });
        // Counted as soon as it is asked for: the samples are there a moment later.
        held.Set(static_cast<double>(score.FrameCount()) * (score.stereo ? 2 : 1) * sizeof(std::int16_t));
    }

    // Declared before the future, and so destroyed after it: the future's destructor waits for a
    // running render, which still reads the score.
    Synth::Score score;
    std::shared_future<std::vector<std::int16_t>> samples;
    MemoryTally::Share held{Tally()};
};

Asset<AudioClip> AudioClip::FromPath(std::string_view path) {
    const auto json = Assets::FindJson(path);
    if (!json) return nullptr;
    auto clip = FromJson(*json);
    // "Sounds/Ui#click" is named "Ui#click"; without a slash the whole path is the name.
    clip->name = path.substr(path.rfind('/') + 1);
    return clip;
}

Asset<AudioClip> AudioClip::FromJson(const Json& json) {
    auto score = ValueOf<Synth::Score>(json);
    try {
        return std::make_shared<AudioClip>(std::move(score));
    } catch (const std::invalid_argument& problem) {
        json.Fail(problem.what());
    }
}

AudioClip::AudioClip(Synth::Score score) : synthesis(std::make_unique<Synthesis>()) {
    // FromJson turns an std::invalid_argument from this constructor into a failure that points at
    // the JSON.
    score.Validate();
    synthesis->score = std::move(score);
}

AudioClip::~AudioClip() = default;

int AudioClip::SampleRate() {
    return Synth::sampleRate;
}

int AudioClip::SampleCount() const {
    return static_cast<int>(synthesis->score.FrameCount());
}

double AudioClip::Seconds() const {
    return static_cast<double>(SampleCount()) / SampleRate();
}

bool AudioClip::IsStereo() const {
    return synthesis->score.stereo;
}

void AudioClip::Prepare() {
    if (Audio::HasOutput()) synthesis->Begin(std::launch::async);
}

bool AudioClip::IsPrepared() const {
    // Waiting on an empty future is undefined, hence the first test. A deferred render that has
    // not run counts as unprepared.
    return synthesis->samples.valid() &&
           synthesis->samples.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::span<const std::int16_t> AudioClip::Samples() {
    // Does nothing after Prepare; otherwise the render runs on this thread, inside get().
    synthesis->Begin(std::launch::deferred);
    return synthesis->samples.get();
}

}  // namespace Engine
