#pragma once

#include "engine/core/Ray.h"
#include "engine/core/Rect.h"
#include "engine/render/DrawList.h"
#include "engine/render/Frustum.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Roster.h"
#include "engine/scene/Layers.h"

namespace Engine {

/// Draws the scene as seen along its object's forward axis, to the screen or into a texture.
/// In the points that it converts, z is the distance ahead of the camera.
class Camera final : public Roster<Camera> {
public:
    /// What lies behind its picture. All but `Nothing` also clear depth and stencil.
    enum class ClearMode { Skybox, SolidColor, Depth, Nothing };

    /// The first enabled camera whose object is tagged "MainCamera".
    static Ref<Camera> Main();

    // Raised for every camera: before it chooses what to draw, before it draws, and afterwards.
    static inline Event<Camera&> OnPreCull;
    static inline Event<Camera&> OnPreRender;
    static inline Event<Camera&> OnPostRender;
    /// Lets others add to what this camera draws.
    Event<DrawList&> OnCollect;
    /// Lets others add to what casts shadows in this camera's picture; only the shadow map sees these.
    Event<DrawList&> OnCollectCasters;

    void Describe(Fields& fields) override;

    /// Takes all the settings of another camera, but not its place.
    void CopyFrom(const Camera& other);

    /// Draws into the target texture now, even if the camera is disabled.
    void Render();

    /// Its part of the screen or of the target texture.
    [[nodiscard]] Rect PixelRect() const;
    [[nodiscard]] float Aspect() const;
    [[nodiscard]] Matrix4 WorldToCamera() const;
    [[nodiscard]] Matrix4 Projection() const;
    [[nodiscard]] View GetView() const;
    [[nodiscard]] Frustum GetFrustum() const { return Frustum(Projection() * WorldToCamera()); }
    /// Half the width and height of what it sees at a distance.
    [[nodiscard]] Vector2 HalfSizeAt(float distance) const;

    [[nodiscard]] Vector3 WorldToViewportPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 ViewportToWorldPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 WorldToScreenPoint(const Vector3& point) const;
    [[nodiscard]] Vector3 ScreenToWorldPoint(const Vector3& point) const;
    /// Starts on the near plane.
    [[nodiscard]] Ray ScreenPointToRay(const Vector2& point) const;

    float fieldOfView = 60.0f;  // degrees, from bottom to top
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the height
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    /// Cameras draw in the order of rising depth.
    float depth = 0.0f;
    LayerMask cullingMask = LayerMask::Everything();
    ClearMode clearMode = ClearMode::Skybox;
    Color backgroundColor = Color::Hex(0x1E285A);
    /// In fractions of the screen or the target texture.
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};
    Asset<RenderTexture> targetTexture;
    // A camera that shows only the interface is faster without these three.
    bool shadows = true;
    bool fog = true;
    bool antiAliasing = true;

    // A hidden camera that has the driver prepare the shaders of a camera on the screen draws as that one does, so
    // that the driver prepares them for the same state. Into a texture, these say how: as a camera on the screen
    // does when another is drawn in the gaps that it leaves, or as that other one; and smoothed as the main camera.
    enum class Stacking { Alone, OverOneBelow, Below };
    Stacking stacking = Stacking::Alone;
    bool smoothedAsMain = false;
    /// Into a texture: the draws are not made, only handed over, so that threads of their own make them and the
    /// driver keeps its code for them (see `Graphics::CanRehearse`). The picture is left as it was.
    bool rehearsed = false;
    /// Into a texture: drawn at the end of the frame, after the interface, so that what it draws shows from the next
    /// frame on. The software driver then never waits in the middle of a frame for the scene that it has been handed
    /// to be filled before it lets a draw read the picture or smooth it.
    bool drawnLate = false;
    /// The frame in which a camera drawn late last drew its picture.
    int lateDrawnFrame = -1;
};

}  // namespace Engine
