// soundTestValues.dat, the accelerations that the sound experiments plot.

#include "FuzzSupport.h"
#include "devtools/sound/PersistendSoundSampleSaver.h"
#include "engine/core/Record.h"

void Fuzz::Prepare() {}

void Fuzz::Read(std::string_view input) {
    ClearData();
    WriteDataFile(std::string(PersistendSoundSampleSaver::fileName), input);
    const SoundTestData read = PersistendSoundSampleSaver::LoadSoundTestData();
    // Whatever was read stores and reads back the same.
    Require(PersistendSoundSampleSaver::SaveSoundTestData(read), "the samples are stored");
    const SoundTestData again = PersistendSoundSampleSaver::LoadSoundTestData();
    Require(Engine::WriteRecord(again) == Engine::WriteRecord(read), "stored samples read back the same",
            Engine::WriteRecord(read));
    TakeMessages();
}
