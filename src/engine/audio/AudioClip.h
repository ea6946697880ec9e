#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "engine/assets/Assets.h"

namespace Engine {

namespace Synth {
struct Score;
}

/// A sound, loaded as a score. It is synthesised only once somebody can hear it.
class AudioClip {
public:
    static Asset<AudioClip> FromPath(std::string_view path);
    static Asset<AudioClip> FromJson(const Json& json);

    explicit AudioClip(Synth::Score score);
    ~AudioClip();

    [[nodiscard]] const std::string& Name() const { return name; }
    static int SampleRate();
    /// Samples in each channel.
    [[nodiscard]] int SampleCount() const;
    [[nodiscard]] double Seconds() const;
    [[nodiscard]] bool IsStereo() const;

    /// Begins the synthesis on another thread, if there is an output, so that playing later does not stall.
    void Prepare();
    [[nodiscard]] bool IsPrepared() const;
    /// The channels interleaved. Waits for the synthesis.
    std::span<const std::int16_t> Samples();

private:
    struct Synthesis;

    std::string name;
    std::unique_ptr<Synthesis> synthesis;
};

}  // namespace Engine
