#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioBus.h"

/// The mix of all sources and where it goes. Without an output, sources only keep time and nothing is synthesised.
namespace Engine::Audio {

/// Opens the sound device. Without one, the game goes on silently.
void OpenDevice();
/// Closes the output and puts the buses and the clock back.
void Reset();
bool HasOutput();

/// Sends the mix to memory, in step with the frames, until `EndRecording` returns it as interleaved stereo.
void BeginRecording();
std::vector<std::int16_t> EndRecording();
/// The clips that sounded since the last `BeginRecording`, by name, each with the loudest gain it had in the mix.
const std::map<std::string, float, std::less<>>& RecordedClips();
/// Throws when the file cannot be written.
void WriteWav(const std::string& path, const std::vector<std::int16_t>& stereoSamples);

void SetBusVolume(AudioBus bus, float decibels);
float BusVolume(AudioBus bus);
float BusGain(AudioBus bus);

/// Seconds of sound that have gone by.
double Clock();
/// Mixes one frame of `seconds`.
void Update(float seconds);
/// Fades everything out until the next update, for when frames stop coming.
void Hush();

}  // namespace Engine::Audio
