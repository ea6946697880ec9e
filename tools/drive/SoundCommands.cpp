// The commands that record what the player hears.

#include "Commands.h"
#include "Status.h"
#include "engine/audio/Audio.h"

namespace Drive {
namespace {

using namespace Engine;

void Listen(Driver& driver, Arguments& arguments) {
    const std::string file = arguments.Word();
    const float seconds = arguments.Number();
    Audio::BeginRecording();
    driver.Wait(seconds);
    Audio::WriteWav(file, Audio::EndRecording());
}

// The names of the clips that sounded in the last recording, in alphabetical order.
Json Heard() {
    std::vector<Json> names;
    for (const auto& [name, loudest] : Audio::RecordedClips()) names.emplace_back(name);
    return Json::Array(names);
}

const bool addedFields = AddStatusFields({{"heard", Heard}});

const bool added = AddCommands({
    {"listen", Listen},
    // Between these two, other commands can play the game while it is recorded.
    {"record-sound", [](Driver&, Arguments&) { Audio::BeginRecording(); }},
    {"save-sound", [](Driver&, Arguments& arguments) { Audio::WriteWav(arguments.Word(), Audio::EndRecording()); }},
});

}  // namespace
}  // namespace Drive
