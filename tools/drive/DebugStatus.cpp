// The status fields of the debug menu.

#include "Status.h"
#include "devtools/debug/DebugControls.h"
#include "engine/core/Enum.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/MediatorManager.h"
#include "flow/hub/SharedData.h"
#include "gameplay/ball/Gameplay.h"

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
    // The names of the mediators still registered, like "[Vessa.MediatorShop]"; none before the hub exists.
    {"mediators",
     []() -> Json {
         Json names = Json::Array();
         const Ref<Vessa::DebugControls> menu = Vessa::DebugControls::Instance();
         const Vessa::SharedData* shared = menu ? menu->Shared() : nullptr;
         if (shared && shared->mediatorManager) {
             for (const auto& mediator : shared->mediatorManager->DebugGetMediators()) names.Append(mediator->Name());
         }
         return names;
     }},
    // Whether the camera that draws the ball of the finish screen is on; the menu's "SHOW/HIDE UI" turns it off.
    {"finishBallCamera",
     []() -> Json {
         const Ref<Vessa::Gameplay> gameplay = Vessa::Gameplay::Instance();
         const Ref<Camera> camera = gameplay ? gameplay->GetFinalCamera() : nullptr;
         return camera && camera->Object().IsActiveInHierarchy();
     }},
});

}  // namespace
}  // namespace Drive
