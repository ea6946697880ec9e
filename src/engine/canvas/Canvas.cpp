#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/paint/CanvasBatch.h"
#include "engine/device/Screen.h"

namespace Engine {
namespace {

std::vector<Canvas*> enabledCanvases;

Vector2 ScreenCenter() {
    return Vector2(Screen::Size()) / 2.0f;
}

bool CatchesTouches(const SceneObject& object) {
    return std::ranges::any_of(object.Components(), [](const auto& component) {
        const auto* const element = dynamic_cast<const CanvasElement*>(component.get());
        return element && element->IsEnabled() && element->CatchesTouches();
    });
}

Ref<SceneObject> HitTestTree(SceneObject& object, const Vector3& worldPoint) {
    const Transform& transform = object.GetTransform();
    const CanvasGroup* const group = FindEnabled<CanvasGroup>(object);
    if ((group && !group->takesTouches) || transform.LocalScale().x * transform.LocalScale().y == 0.0f) return {};

    const auto rect = object.GetComponent<RectTransform>();
    const bool isInside = rect && rect->LocalRect().Contains(transform.InverseTransformPoint(worldPoint));
    if (!isInside && FindEnabled<Mask>(object)) return {};

    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = transform.Child(i).Object();
        if (!child.IsActiveSelf() || child.GetComponent<Canvas>()) continue;
        if (const auto hit = HitTestTree(child, worldPoint)) return hit;
    }
    return isInside && CatchesTouches(object) ? &object : nullptr;
}

}  // namespace

REGISTER_COMPONENT(Canvas);

Canvas::Canvas() = default;
Canvas::~Canvas() = default;

void Canvas::Describe(Fields& fields) {
    fields("mode", mode)("planeDistance", planeDistance)("sortingOrder", sortingOrder);
}

void Canvas::SetCamera(Ref<Camera> value) {
    camera = value;
    if (mode == Mode::Screen) mode = Mode::Camera;
    Fit();
}

float Canvas::ScaleFactor() {
    const Vector2 ratios = Vector2(Screen::Size()) / designSize;
    return std::min(ratios.x, ratios.y);
}

Vector2 Canvas::WorldToScreen(const Vector3& point) const {
    return ScreenCenter() + Vector2(GetTransform().InverseTransformPoint(point)) * ScaleFactor();
}

Vector3 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    return GetTransform().TransformPoint({(screenPoint - ScreenCenter()) / ScaleFactor(), 0.0f});
}

Ref<SceneObject> Canvas::HitTest(Vector2 screenPoint) const {
    // Signs in the scene must not swallow the steering: only a world canvas that is given a camera takes touches.
    if (mode == Mode::World && !camera) return {};
    return HitTestTree(Object(), ScreenToWorld(screenPoint));
}

CanvasBatch& Canvas::CurrentBatch() {
    if (!batch) batch = std::make_unique<CanvasBatch>();
    batch->Update(Object(), mode == Mode::World ? 1.0f : ScaleFactor());
    return *batch;
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> canvases = enabledCanvases;
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) { return canvas->sortingOrder; });
    return canvases;
}

void Canvas::FitAll() {
    for (Canvas* canvas : enabledCanvases) canvas->Fit();
}

void Canvas::OnEnable() {
    enabledCanvases.push_back(this);
    Fit();
}

void Canvas::OnDisable() {
    std::erase(enabledCanvases, this);
}

int Canvas::ExecutionOrder() const {
    return CanvasOrder::canvases;
}

void Canvas::Fit() {
    if (mode == Mode::World) return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    rect.SetSizeDelta(Vector2(Screen::Size()) / ScaleFactor());

    // TODO(render): stand before the camera
    GetTransform().SetPositionAndRotation({ScreenCenter(), 0.0f}, Math::identity);
    GetTransform().SetLocalScale(ScaleFactor());
}

}  // namespace Engine
