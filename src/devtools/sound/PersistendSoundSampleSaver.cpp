/*
 * Turns the sample list into JSON for the data file and back, both ways through the fields that
 * SoundTestData describes.
 */
#include "devtools/sound/PersistendSoundSampleSaver.h"

#include "engine/core/Log.h"
#include "engine/core/Record.h"
#include "services/DataFile.h"

namespace PersistendSoundSampleSaver {

bool SaveSoundTestData(const SoundTestData& data) {
    return Vessa::DataFile(std::string(fileName)).Write(Engine::WriteValue(data));
}

SoundTestData LoadSoundTestData() {
    SoundTestData data;
    const Engine::Json json = Vessa::DataFile(std::string(fileName)).ReadObject();
    if (json.IsNull()) return data;
    try {
        Engine::ReadValue(data, json, {.strict = false});
    } catch (const Engine::DataError& error) {
        Engine::Log::Warning("{} can't be read: {}. No samples are shown.", fileName, error.what());
        // The read may have filled part of the list before it threw, so what it left is dropped.
        data = {};
    }
    return data;
}

}  // namespace PersistendSoundSampleSaver
