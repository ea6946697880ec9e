// Course objects in the status: how many loose things have been moved or are gone, how many mines and
// how much of the skull bridges' planks are left, and the lesson on show.
#include "Status.h"
#include "engine/scene/Scene.h"
#include "gameplay/obstacles/PushObject.h"
#include "gameplay/obstacles/hazards/ExplosiveMine.h"
#include "gameplay/obstacles/platforms/SkullBridgePlank.h"
#include "gameplay/obstacles/spawners/ScheduledSpawner.h"
#include "gameplay/tutorials/UITutorial.h"

namespace Drive {
namespace {

using Engine::Json;

constexpr float displacedDistance = 1.0f;  // m from its start

const bool addedFields = AddStatusFields({
    // Loose things that are gone, or over a metre from where they started.
    {"displaced",
     [] {
         int count = 0;
         for (const auto& thing : Engine::Scene::FindComponents<Vessa::PushObject>()) {
             if (thing->IsDead() ||
                 glm::distance(thing->GetTransform().Position(), thing->InitialPosition()) > displacedDistance)
                 ++count;
         }
         return Json(count);
     }},
    // Loose things that have fallen so far below their start that they are gone.
    {"gone",
     [] {
         int count = 0;
         for (const auto& thing : Engine::Scene::FindComponents<Vessa::PushObject>()) count += thing->IsDead();
         return Json(count);
     }},
    {"mines",
     [] {
         int count = 0;
         for (const auto& mine : Engine::Scene::FindComponents<Vessa::ExplosiveMine>()) count += !mine->IsExploded();
         return Json(count);
     }},
    // How many things the spawners have let out.
    {"releases",
     [] {
         int count = 0;
         for (const auto& spawner : Engine::Scene::FindComponents<Vessa::ScheduledSpawner>()) {
             count += spawner->Releases();
         }
         return Json(count);
     }},
    // The quarters of plank left on the skull bridges: 4 for each whole plank.
    {"planks",
     [] {
         float quarters = 0.0f;
         for (const auto& plank : Engine::Scene::FindComponents<Vessa::SkullBridgePlank>()) quarters += plank->Length();
         return Json(quarters);
     }},
    // The caption of the lesson on show, its lines joined by a space, and whether its hand shows now.
    {"lesson",
     [] {
         const auto overlay = Engine::Scene::Find("UITutorial");
         const auto tutorial = overlay ? overlay->GetComponent<Vessa::UITutorial>() : nullptr;
         std::string text = tutorial ? tutorial->BottomText() : std::string();
         std::ranges::replace(text, '\n', ' ');
         return Json(text);
     }},
    {"hand",
     [] {
         const auto overlay = Engine::Scene::Find("UITutorial");
         const auto tutorial = overlay ? overlay->GetComponent<Vessa::UITutorial>() : nullptr;
         return Json(tutorial && tutorial->IsHandVisible());
     }},
});

}  // namespace
}  // namespace Drive
