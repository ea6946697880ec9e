// Status fields of the world on show: the id of the environment that the scene wears, its sky, and how many pieces of
// its scenery are kept moving.

#include <map>
#include <set>

#include "Status.h"
#include "engine/render/Material.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Scene.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/environment/scenery/DecorBobbingMovement.h"
#include "gameplay/environment/scenery/DecorMoveFromAToB.h"
#include "gameplay/environment/scenery/DecorMoveUV.h"
#include "gameplay/environment/scenery/DecorRotate.h"
#include "gameplay/environment/scenery/DecorRotateFromAToB.h"
#include "gameplay/environment/scenery/GameObjectBobbingRotator.h"

namespace Drive {
namespace {

std::set<const Engine::SceneObject*> DecorObjects() {
    std::set<const Engine::SceneObject*> objects;
    const auto add = [&]<class Animator>() {
        for (const auto& animator : Engine::Scene::FindComponents<Animator>()) objects.insert(&animator->Object());
    };
    add.operator()<Vessa::DecorRotate>();
    add.operator()<Vessa::DecorBobbingMovement>();
    add.operator()<Vessa::DecorMoveFromAToB>();
    add.operator()<Vessa::DecorRotateFromAToB>();
    add.operator()<Vessa::DecorMoveUV>();
    add.operator()<Vessa::GameObjectBobbingRotator>();
    return objects;
}

const bool addedFields = AddStatusFields({
    {"environment",
     []() -> Engine::Json {
         return Vessa::EnvironmentSetter::Exists() ? Vessa::EnvironmentSetter::instance().EnvironmentID() : "";
     }},
    // The material of the scene's sky, by its path.
    {"sky",
     []() -> Engine::Json {
         const auto& sky = Engine::RenderSettings::Current().skybox;
         return sky ? sky->name : "";
     }},
    // The objects that scenery animators move, turn or scroll, among those on show, and how many of them stand
    // otherwise than when the status first saw them.
    {"decor", [] { return Engine::Json(static_cast<int>(DecorObjects().size())); }},
    {"decorMoved",
     [] {
         static std::map<const Engine::SceneObject*, std::pair<Vector3, Quaternion>> firstSeen;
         int moved = 0;
         for (const Engine::SceneObject* object : DecorObjects()) {
             const Engine::Transform& transform = object->GetTransform();
             const auto [at, isNew] = firstSeen.try_emplace(object, transform.Position(), transform.Rotation());
             if (isNew) continue;
             moved += glm::distance(at->second.first, transform.Position()) > 1e-3f ||
                      Math::Angle(at->second.second, transform.Rotation()) > 0.1f;
         }
         return Engine::Json(moved);
     }},
});

}  // namespace
}  // namespace Drive
