#pragma once

#include <vector>

#include "engine/core/Fields.h"

/// Accelerations of the ball, one a physics step, kept for trying out how they could drive a sound.
struct SoundTestData {
    std::vector<float> accelerationSamplesList;

    void Describe(Engine::Fields& fields) { fields("accelerationSamplesList", accelerationSamplesList); }
};

/// Keeps one `SoundTestData` in "soundTestValues.dat" of the data folder. The game itself never writes it.
namespace PersistendSoundSampleSaver {

constexpr std::string_view fileName = "soundTestValues.dat";

/// False, with a warning that names the file, when it could not be written.
bool SaveSoundTestData(const SoundTestData& data);
/// An empty list when there is no file; also, with a warning that names it, when it can't be read.
SoundTestData LoadSoundTestData();

}  // namespace PersistendSoundSampleSaver
