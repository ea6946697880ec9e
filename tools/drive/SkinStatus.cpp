// The skins that the course's obstacles wear, in the status: `skins` names each look on show once, in order.
#include <set>

#include "Status.h"
#include "engine/scene/Scene.h"
#include "gameplay/obstacles/skinned/SkinHandler.h"

namespace Drive {
namespace {

const bool addedFields = AddStatusFields({
    {"skins",
     [] {
         std::set<std::string> names;
         for (const auto& handler : Engine::Scene::FindComponents<Vessa::SkinHandler>()) {
             if (handler->loadedSkin && handler->loadedSkin->IsActiveInHierarchy())
                 names.insert(handler->loadedSkin->Name());
         }
         Engine::Json list = Engine::Json::Array();
         for (const std::string& name : names) list.Append(Engine::Json(name));
         return list;
     }},
});

}  // namespace
}  // namespace Drive
