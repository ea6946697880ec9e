#pragma once

#include <span>

#include "engine/scene/Component.h"

namespace Engine {

/// Base of a component that computes its sound sample by sample. It is asked once a frame, while there is an output.
class AudioGenerator : public Component {
public:
    /// Lets every enabled generator work on the same stereo block. False when there is none.
    static bool GenerateAll(std::span<float> samples);

protected:
    AudioGenerator();
    /// The block holds `channels` interleaved channels and begins at `Audio::Clock()`.
    virtual void OnAudioFilterRead(std::span<float> samples, int channels) = 0;
};

}  // namespace Engine
