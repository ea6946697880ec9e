// The kit's scene in the status: where its WORLDS button has bobbed; of its layout aids, where the ring has turned
// its arms, the size of the fitted panel, its marking's colour and the size it saw, and the alpha of the fading picture
// and of its outline.
#include <cmath>

#include "Status.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "ui/buttons/UIButtonAnimation.h"
#include "ui/widgets/CenteredTopAnchoredContentFitter.h"
#include "ui/widgets/CircleLayout.h"
#include "ui/widgets/UIAngledImage.h"
#include "ui/widgets/WidthAndHeightAsUV1.h"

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

/// The fitted panel's mesh as its marking leaves it: the colour of its first corner and the size that the marking saw,
/// as "FF000064 380 230". Asking for the mesh builds it when it is out of date, as a drawn frame would.
Json MarkedMesh() {
    const auto mark = Engine::Scene::FindComponent<WidthAndHeightAsUV1>();
    const auto image = mark ? mark->GetComponent<UIAngledImage>() : nullptr;
    if (!image) return Json();
    const Engine::CanvasMesh& mesh = image->CurrentMesh(1.0f);
    if (mesh.Polygons().empty()) return Json();
    const Color32 corner = Color32::From(mesh.VerticesOf(mesh.Polygons().front()).front().color);
    const Vector2 size = mark->RecordedSize();
    return Json(fmt::format("{:02X}{:02X}{:02X}{:02X} {} {}", corner.r, corner.g, corner.b, corner.a,
                            std::lround(size.x), std::lround(size.y)));
}

/// Where the bobbing WORLDS button stands from its place, which the layout keeps 36 from the left and 170 below the
/// top: across (0), or how far above it (1).
Json WorldsOffset(int axis) {
    const auto bob = Engine::Scene::FindComponent<UIButtonAnimation>();
    const Vector2 place(36.0f, -170.0f);
    return bob ? Json(Engine::RectTransform::Of(bob->Object()).AnchoredPosition()[axis] - place[axis]) : Json();
}

const bool addedFields = AddStatusFields({
    {"kitRing", RingTurns},
    {"kitFittedWidth", [] { return FittedSize(0); }},
    {"kitFittedHeight", [] { return FittedSize(1); }},
    {"kitFittedMarked", MarkedMesh},
    {"kitWorldsAside", [] { return WorldsOffset(0); }},
    {"kitWorldsLift", [] { return WorldsOffset(1); }},
    {"kitFadeAlpha", [] { return Alpha("FadeGem"); }},
    {"kitOutlineAlpha", [] { return Alpha("FadeOutline"); }},
});

}  // namespace
}  // namespace Drive
