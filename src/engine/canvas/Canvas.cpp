/*
 * Places canvases on the screen, before a camera or in the scene, and draws them and finds what is
 * touched on them. The enabled canvases stand in one shared list, and the first to be enabled
 * hooks drawing for all. In a frame, canvases are first fitted and asked whether they cover the
 * screen, then cameras draw those that belong to them, and the overlay draws the rest from back to
 * front. Fitting must come before gathering, as the gathered batch is compared with the canvas
 * rectangle and reused until the overlay is done.
 */
#include "engine/canvas/Canvas.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Mask.h"
#include "engine/canvas/paint/CanvasBatch.h"
#include "engine/canvas/paint/CanvasPainter.h"
#include "engine/device/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"

namespace Engine {
namespace {

// Plain pointers, in the order of enabling; OnDisable has to take a canvas out before it goes
// away.
std::vector<Canvas*> enabledCanvases;
/// Counts the times that a frame is drawn; from the cameras to the overlay, canvases gather their graphics once.
int drawing = 0;
// True from the question whether the screen is covered until the overlay is drawn; only then may a
// batch be reused.
bool isDrawingFrame = false;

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
    // Either case shuts out the whole subtree. With a scale of 0 the point could not be brought
    // into the object's own space.
    if ((group && !group->takesTouches) || transform.LocalScale().x * transform.LocalScale().y == 0.0f) return {};

    const auto rect = object.GetComponent<RectTransform>();
    const bool isInside = rect && rect->LocalRect().Contains(transform.InverseTransformPoint(worldPoint));
    // A mask hides what lies outside it, so children there cannot be hit. Without one, children
    // may reach beyond their parent and are still searched.
    if (!isInside && FindEnabled<Mask>(object)) return {};

    // The last child has the first claim, and children come before their parent. Nested canvases
    // are left out of this search.
    for (int i = transform.ChildCount() - 1; i >= 0; --i) {
        SceneObject& child = transform.Child(i).Object();
        if (!child.IsActiveSelf() || child.GetComponent<Canvas>()) continue;
        if (const auto hit = HitTestTree(child, worldPoint)) return hit;
    }
    return isInside && CatchesTouches(object) ? &object : nullptr;
}

}  // namespace

REGISTER_COMPONENT(Canvas);

Canvas::Canvas() : Renderer(nullptr) {
    SetSharedMaterials({});
    castShadows = false;
}

Canvas::~Canvas() = default;

void Canvas::Describe(Fields& fields) {
    fields("mode", mode)("camera", camera)("planeDistance", planeDistance)("sortingOrder", sortingOrder);
}

void Canvas::SetCamera(Ref<Camera> value) {
    // The old camera must be let go before it is replaced, or it would go on drawing this canvas.
    if (camera) camera->OnCollect.RemoveAll(*this);
    camera = value;
    ListenToCamera();
    if (mode == Mode::Screen) mode = Mode::Camera;
    Fit();
}

float Canvas::ScaleFactor() {
    const Vector2 ratios = Vector2(Screen::Size()) / designSize;
    // The smaller ratio lets the whole design fit: with 2 across and 1.5 up, the factor is 1.5 and
    // there is room to spare at the sides.
    return std::min(ratios.x, ratios.y);
}

Vector2 Canvas::WorldToScreen(const Vector3& point) const {
    if (mode == Mode::World) return (camera ? camera : Camera::Main())->WorldToScreenPoint(point);
    return ScreenCenter() + Vector2(GetTransform().InverseTransformPoint(point)) * ScaleFactor();
}

Vector3 Canvas::ScreenToWorld(Vector2 screenPoint) const {
    const Transform& transform = GetTransform();
    // Undoes WorldToScreen: at a factor of 2, a point 20 pixels right of the centre is 10 units
    // right on the canvas.
    if (mode != Mode::World) return transform.TransformPoint({(screenPoint - ScreenCenter()) / ScaleFactor(), 0.0f});
    const Ray ray = (camera ? camera : Camera::Main())->ScreenPointToRay(screenPoint);
    const Vector3 normal = transform.Forward();
    // Where the ray meets the plane of the canvas: the distance to the plane along its normal,
    // divided by how much of the ray's direction goes that way.
    return ray.PointAt(glm::dot(transform.Position() - ray.origin, normal) / glm::dot(ray.direction, normal));
}

Ref<SceneObject> Canvas::HitTest(Vector2 screenPoint) const {
    // Signs in the scene must not swallow the steering: only a world canvas that is given a camera takes touches.
    if (mode == Mode::World && !camera) return {};
    if (!IsOnScreen() && !camera->IsActiveAndEnabled()) return {};
    return HitTestTree(Object(), ScreenToWorld(screenPoint));
}

CanvasBatch& Canvas::CurrentBatch() {
    if (!batch) batch = std::make_unique<CanvasBatch>();
    batch->Update(Object(), mode == Mode::World ? 1.0f : ScaleFactor());
    return *batch;
}

Bounds Canvas::WorldBounds() const {
    // Generous, as graphics may reach beyond the rectangle.
    const auto rect = GetComponent<RectTransform>();
    const float units = glm::length(designSize) + (rect ? glm::length(rect->Size()) : 0.0f);
    const Vector3 reach(units * glm::length(GetTransform().TransformVector(Math::right)));
    return {GetTransform().Position() - reach, GetTransform().Position() + reach};
}

void Canvas::Collect(DrawList& list) {
    // Canvases in camera mode are added by the listener from ListenToCamera instead; adding them
    // here too would draw them twice.
    if (mode == Mode::World) AddTo(list);
}

std::vector<Canvas*> Canvas::BackToFront() {
    std::vector<Canvas*> canvases = enabledCanvases;
    std::ranges::stable_sort(canvases, {}, [](const Canvas* canvas) {
        const bool isOnScreen = canvas->IsOnScreen();
        const bool hasCamera = !isOnScreen && canvas->camera;
        // Overlay canvases come last, over everything. Before them the order is camera depth, then
        // sorting order, then the farther plane first: a distance of 100 sorts as -100, before
        // -10. Ties keep the order of enabling.
        return std::tuple(isOnScreen, hasCamera ? canvas->camera->depth : 0.0f, canvas->sortingOrder,
                          hasCamera ? -canvas->planeDistance : 0.0f);
    });
    return canvases;
}

void Canvas::FitAll() {
    for (Canvas* canvas : enabledCanvases) canvas->Fit();
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    enabledCanvases.push_back(this);
    HookIntoDrawing();
    ListenToCamera();
    Fit();
}

void Canvas::OnDisable() {
    Renderer::OnDisable();
    std::erase(enabledCanvases, this);
}

int Canvas::ExecutionOrder() const {
    return CanvasOrder::canvases;
}

void Canvas::HookIntoDrawing() {
    static const Owner hooks;
    static bool isHooked = false;
    // The hooks serve all canvases, so they are added once and never again.
    if (std::exchange(isHooked, true)) return;
    Camera::OnPreCull.Add(hooks, [](Camera&) { FitAll(); });
    Graphics::OnCoverScreen().Add(hooks, [](bool& isCovered) {
        // A new number makes every batch gathered for an earlier frame stale, so it must change
        // before CoversScreen gathers.
        ++drawing;
        isDrawingFrame = true;
        // The cameras may not draw, and so not fit the canvases to the window.
        FitAll();
        for (Canvas* canvas : enabledCanvases) isCovered = isCovered || canvas->CoversScreen();
    });
    Graphics::OnOverlay().Add(hooks, [](const View& view) {
        const std::vector<Canvas*> canvases = BackToFront();
        // Nothing behind a canvas that covers the screen would show.
        const auto covering = std::ranges::find_if(canvases.rbegin(), canvases.rend(), &Canvas::CoversScreen);
        // A reverse iterator's base lies one past its element, so the step back lands on the
        // covering canvas itself. If the fourth of five covers the screen, the fourth and fifth
        // are drawn.
        for (auto next = covering == canvases.rend() ? canvases.begin() : std::prev(covering.base());
             next != canvases.end(); ++next) {
            if ((*next)->IsOnScreen()) (*next)->Draw(view);
        }
        isDrawingFrame = false;
    });
}

void Canvas::Fit() {
    if (mode == Mode::World) return;
    RectTransform& rect = GetRectTransform();
    rect.SetAnchors(Vector2(0.5f));
    rect.SetPivot(Vector2(0.5f));
    // The rectangle is the screen in design units: with ratios of 2 and 1.5 it is 1.33 design
    // widths wide and exactly one design height high.
    rect.SetSizeDelta(Vector2(Screen::Size()) / ScaleFactor());

    Transform& transform = GetTransform();
    float scale = ScaleFactor();
    if (IsOnScreen()) {
        transform.SetPositionAndRotation({ScreenCenter(), 0.0f}, Math::identity);
    } else {
        const Transform& eye = camera->GetTransform();
        transform.SetPositionAndRotation(eye.Position() + eye.Forward() * planeDistance, eye.Rotation());
        // Twice the half height is what the camera sees at that distance, and the canvas is scaled
        // to fill it: 10 m over 1000 units makes 0.01.
        scale = 2.0f * camera->HalfSizeAt(planeDistance).y / rect.Height();
    }
    // The parent's scale is divided out so that the canvas ends up with the intended size in the
    // world; under a parent scaled to 0 the scale is left as it is.
    const float parentScale = transform.Parent() ? transform.Parent()->LossyScale().y : 1.0f;
    if (parentScale != 0.0f) transform.SetLocalScale(scale / parentScale);
}

void Canvas::ListenToCamera() {
    if (!camera) return;
    // A canvas before a camera shows in that one alone, whatever the layers say.
    camera->OnCollect.RemoveAll(*this);
    camera->OnCollect.Add(*this, [this](DrawList& list) {
        // The listener stays on the camera while the canvas is disabled or in another mode, so
        // both are tested at each call.
        if (mode == Mode::Camera && IsActiveAndEnabled()) AddTo(list);
    });
}

void Canvas::AddTo(DrawList& list) {
    // The list holds a call back into this canvas, which must still exist when the list is drawn.
    list.AddCustom(RenderQueue::transparent, sortingOrder, GetTransform().Position(),
                   [this](const View& view) { Draw(view); });
}

void Canvas::Draw(const View& view) {
    if (!painter) painter = std::make_unique<CanvasPainter>();
    painter->Draw(DrawnBatch(), view.viewProjection * GetTransform().LocalToWorld(),
                  !IsOnScreen() && !view.depthIsBlank);
}

CanvasBatch& Canvas::DrawnBatch() {
    if (!isDrawingFrame) return CurrentBatch();
    // The first call in a frame gathers and notes the frame's number; later ones, from cameras or
    // the overlay, get the same batch. Outside a frame, each call gathers anew.
    if (batch && gatheredForDrawing == drawing) return *batch;
    gatheredForDrawing = drawing;
    return CurrentBatch();
}

bool Canvas::CoversScreen() {
    // The mode is tested first, so canvases that are not on the screen are not gathered just to
    // answer this.
    return IsOnScreen() && DrawnBatch().Covers(GetRectTransform().LocalRect());
}

}  // namespace Engine
