// The layout aids of the kit's scene in the status: where the ring has turned its arms, the size of the fitted panel,
// and the alpha of the fading picture and of its outline.
#include <cmath>

#include "Status.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/scene/Scene.h"
#include "ui/widgets/CenteredTopAnchoredContentFitter.h"
#include "ui/widgets/CircleLayout.h"

namespace Drive {
namespace {

using Engine::Json;

/// Each arm's turn about the upright axis, in whole degrees from 0 to 359, as "0 120 240".
Json RingTurns() {
    const auto ring = Engine::Scene::FindComponent<CircleLayout>();
    if (!ring) return Json();
    std::string turns;
    const Engine::Transform& arms = ring->GetTransform();
    for (int at = 0; at < arms.ChildCount(); ++at) {
        const Vector3 facing = arms.Child(at).LocalRotation() * Vector3(0.0f, 0.0f, 1.0f);
        const long degrees = std::lround(glm::degrees(std::atan2(facing.x, facing.z)) + 360.0f) % 360;
        turns += (turns.empty() ? "" : " ") + std::to_string(degrees);
    }
    return Json(turns);
}

Json FittedSize(int axis) {
    const auto fitter = Engine::Scene::FindComponent<CenteredTopAnchoredContentFitter>();
    return fitter ? Json(Engine::RectTransform::Of(fitter->Object()).Size()[axis]) : Json();
}

Json Alpha(std::string_view name) {
    const auto object = Engine::Scene::Find(name);
    const auto image = object ? object->GetComponent<Engine::Image>() : nullptr;
    return image ? Json(image->color.a) : Json();
}

const bool addedFields = AddStatusFields({
    {"kitRing", RingTurns},
    {"kitFittedWidth", [] { return FittedSize(0); }},
    {"kitFittedHeight", [] { return FittedSize(1); }},
    {"kitFadeAlpha", [] { return Alpha("FadeGem"); }},
    {"kitOutlineAlpha", [] { return Alpha("FadeOutline"); }},
});

}  // namespace
}  // namespace Drive
