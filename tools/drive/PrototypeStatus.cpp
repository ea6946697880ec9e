// Status fields of the skee-ball table and its prize wheel: the wheel's slice angles, in order and rounded to a
// hundredth of a degree, and the balls that are on the table; and how wide the hard section gate's beams are now.

#include "Status.h"
#include "devtools/prototypes/skeeball/SkeeBall.h"
#include "devtools/prototypes/wheel/CustomWheel.h"
#include "engine/core/Format.h"
#include "engine/render/LineRenderer.h"
#include "engine/scene/Scene.h"
#include "gameplay/level/gates/HardSectionGate.h"

namespace Drive {
namespace {

using Engine::Json;

const bool addedFields = AddStatusFields({
    {"wheelAngles",
     []() -> Json {
         const auto wheel = Engine::Scene::FindComponent<CustomWheelController>();
         if (!wheel) return "";
         std::string angles;
         for (const float angle : wheel->SliceAngles()) {
             angles += fmt::format("{}{:g}", angles.empty() ? "" : " ", std::round(angle * 100) / 100);
         }
         return angles;
     }},
    {"gateBeam",
     []() -> Json {
         const auto gate = Engine::Scene::FindComponent<HardSectionGate>();
         const auto beam = gate ? gate->Object().GetComponentInChildren<Engine::LineRenderer>() : nullptr;
         return beam ? Json(beam->startWidth) : Json();
     }},
    {"skeeBalls", []() -> Json { return std::ssize(Engine::Scene::FindComponents<SBBall>()); }},
});

}  // namespace
}  // namespace Drive
