#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/render/Renderer.h"

namespace Engine {

class CanvasBatch;
class CanvasPainter;

/// The root of a tree of graphics, which it draws in sibling order. Canvases don't nest: one below another is a root
/// of its own.
class Canvas final : public Renderer {
public:
    enum class Mode {
        /// Over everything that the cameras draw. Its world space is the screen's pixels.
        Screen,
        /// Filling a camera's view at `planeDistance`, among 3D objects. Without a camera it is on the screen.
        Camera,
        /// An object in the scene like any other, as large as its rectangle and scale make it.
        World,
    };

    /// All of this fits any window; the canvas's own rectangle is larger one way, and reaches the real edges.
    static constexpr Vector2 designSize{1080.0f, 1920.0f};

    Canvas();
    ~Canvas() override;
    void Describe(Fields& fields) override;

    [[nodiscard]] RectTransform& GetRectTransform() const { return RectTransform::Of(Object()); }
    [[nodiscard]] const Ref<Camera>& GetCamera() const { return camera; }
    /// Also puts a screen canvas before that camera.
    void SetCamera(Ref<Camera> value);
    /// Pixels to a unit.
    [[nodiscard]] static float ScaleFactor();

    [[nodiscard]] Vector2 WorldToScreen(const Vector3& point) const;
    /// The point of the canvas's plane that shows there.
    [[nodiscard]] Vector3 ScreenToWorld(Vector2 screenPoint) const;
    /// The topmost object that catches a touch there.
    [[nodiscard]] Ref<SceneObject> HitTest(Vector2 screenPoint) const;

    /// The geometry to draw, brought up to date.
    CanvasBatch& CurrentBatch();

    [[nodiscard]] Bounds WorldBounds() const override;
    void Collect(DrawList& list) override;

    /// The enabled canvases: by camera, then by `sortingOrder`, then the farthest first.
    static std::vector<Canvas*> BackToFront();
    /// For the runtime: follows the window and the cameras.
    static void FitAll();

    Mode mode = Mode::Screen;
    float planeDistance = 100.0f;

private:
    void Awake() override { Fit(); }
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override { Fit(); }
    [[nodiscard]] int ExecutionOrder() const override;

    static void HookIntoDrawing();
    [[nodiscard]] bool IsOnScreen() const { return mode == Mode::Screen || (mode == Mode::Camera && !camera); }
    void Fit();
    void ListenToCamera();
    void AddTo(DrawList& list);
    void Draw(const View& view);
    /// The batch, gathered once for all that one frame's drawing asks of it.
    CanvasBatch& DrawnBatch();
    /// Whether, on the screen, it hides all that lies behind it.
    bool CoversScreen();

    Ref<Camera> camera;
    std::unique_ptr<CanvasBatch> batch;
    std::unique_ptr<CanvasPainter> painter;
    int gatheredForDrawing = -1;
};

}  // namespace Engine
