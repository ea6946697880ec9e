// The status fields of the debug menu.

#include "Status.h"
#include "devtools/debug/DebugControls.h"
#include "engine/core/Enum.h"

namespace Drive {
namespace {

using namespace Engine;

const bool addedFields = AddStatusFields({
    // "Closed", "Main", "RemoteValues", "Worlds" or "Tests"; "None" before the menu exists.
    {"debugPage",
     []() -> Json {
         const Ref<Vessa::DebugControls> menu = Vessa::DebugControls::Instance();
         return menu ? std::string(EnumName(menu->OpenPage())) : "None";
     }},
    {"cheater", []() -> Json { return Vessa::DebugControls::isCheater; }},
});

}  // namespace
}  // namespace Drive
