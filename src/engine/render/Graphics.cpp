#include "engine/render/Graphics.h"

#include <array>

#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/device/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/CameraPass.h"
#include "engine/render/gl/Painter.h"
#include "engine/render/gl/Rehearsal.h"
#include "engine/render/gl/ScenePass.h"
#include "engine/render/gl/SurfaceShader.h"
#include "engine/render/gl/Target.h"
#include "engine/render/gl/TextureStorage.h"

namespace Engine::Graphics {
namespace {

// Two pictures take turns. While one is drawn, the other, finished last frame, waits to be shown until the first
// camera has gathered and sorted its things, which needs no driver. So the software driver's threads finish filling the
// last picture meanwhile, instead of this thread waiting for them at the end of each frame. Once shown, it is lent to
// the filters for the rest of the frame, to hand the picture so far to instead of a copy of their own.
std::array<std::shared_ptr<RenderTexture>, 2> screens;
gl::Target* screen = nullptr;   // drawn this frame, or last
gl::Target* waiting = nullptr;  // drawn, and not shown yet
int drawCalls = 0;
size_t triangles = 0;
std::optional<int> lastDrawnFrame;
/// Pictures drawn late with samples, smoothed once the frame before has been waited for (`ResolveLatePictures`).
std::vector<std::weak_ptr<RenderTexture>> unresolved;

/// Whether a camera paints every pixel of the screen before it draws, so that nothing drawn earlier shows.
bool PaintsWholeScreen(const Camera& camera) {
    using enum Camera::ClearMode;
    return camera.IsActiveAndEnabled() && !camera.targetTexture && camera.rect == Rect{0.0f, 0.0f, 1.0f, 1.0f} &&
           (camera.clearMode == SolidColor || camera.clearMode == Skybox);
}

bool DrawsOnlyItsClear(const Camera& camera) {
    return camera.cullingMask.bits == 0 && !camera.OnCollect.HasHandlers();
}

/// Whether a camera can be drawn in the gaps that the next one leaves, when that one draws.
bool CanGoBelow(const Camera& camera, const Camera& next) {
    return !camera.targetTexture && !next.targetTexture && next.clearMode == Camera::ClearMode::Depth &&
           next.rect == camera.rect && gl::CanGoBelow(camera);
}

/// Whether a camera is drawn in the gaps that the next one leaves, instead of first and whole.
bool GoesBelow(const Camera& camera, const Ref<Camera>& next) {
    return next && next->IsActiveAndEnabled() && CanGoBelow(camera, *next);
}

/// In the order in which they draw.
std::vector<Ref<Camera>> SortedCameras() {
    std::vector<Ref<Camera>> cameras(Camera::All().begin(), Camera::All().end());
    std::ranges::stable_sort(cameras, {}, [](const Ref<Camera>& camera) { return camera->depth; });
    return cameras;
}

void DrawCameras() {
    const std::vector<Ref<Camera>> cameras = SortedCameras();
    const auto wantsSamples = [](const Ref<Camera>& camera) {
        return camera && camera->antiAliasing && !camera->targetTexture;
    };
    // The cameras that draw to the screen are all left out when something opaque will cover it, and those that only
    // clear it, before the last that paints all of it.
    bool isCovered = false;
    OnCoverScreen()(isCovered);
    const auto painter = std::ranges::find_if(cameras.rbegin(), cameras.rend(), [](const Ref<Camera>& camera) {
        return camera && PaintsWholeScreen(*camera);
    });
    const auto firstShown = painter == cameras.rend() ? cameras.begin() : painter.base() - 1;

    if (!gl::IsSparing() && std::ranges::any_of(cameras, wantsSamples)) screen->BeginMultisampling();
    screen->Bind();
    // Black shows only where no camera paints: with one that paints every pixel, the software driver is spared a fill
    // of the whole screen, unless a hook switches that camera off before it draws.
    const bool isPainted = painter != cameras.rend();
    gl::Clear(isPainted ? std::nullopt : std::optional(Color::black));
    // A camera that goes below the next is drawn in the course of that one, into the gaps between its solid things.
    Ref<Camera> below;
    const auto drawBelow = [&] {
        if (const Ref<Camera> camera = std::exchange(below, nullptr); camera && camera->IsActiveAndEnabled()) {
            Guarded([&] { gl::DrawCameraBelow(*camera, *screen); });
        }
    };
    for (auto next = cameras.begin(); next != cameras.end();) {
        const bool isPainter = isPainted && next == firstShown;
        const bool isHidden =
            *next && ((*next)->targetTexture ? (*next)->drawnLate
                                             : isCovered || (next < firstShown && DrawsOnlyItsClear(**next)));
        // A hook of an earlier camera may have switched this one off.
        if (const Ref<Camera> camera = *next++; camera && camera->IsActiveAndEnabled() && !isHidden) {
            if (next != cameras.end() && GoesBelow(*camera, *next)) {
                below = camera;
                continue;
            }
            Guarded([&] {
                if (camera->targetTexture) return DrawToTexture(*camera);
                if (below) return gl::DrawCamera(*camera, *screen, drawBelow, below.Get());
                gl::DrawCamera(*camera, *screen);
            });
        } else if (isPainter && !isCovered) {
            screen->Bind();
            gl::Clear(Color::black, false);
        }
        // Drawn as usual when the camera above did not draw, or failed first.
        if (below) Guarded([&] { gl::DrawCamera(*std::exchange(below, nullptr), *screen); });
        if (std::none_of(next, cameras.end(), wantsSamples)) screen->Resolve();
    }
}

/// Smooths the pictures drawn late. The software driver smooths a picture on this thread, once it has filled
/// everything handed to it so far: done as soon as the last frame has been waited for, that costs no wait of its own.
void ResolveLatePictures() {
    for (const std::weak_ptr<RenderTexture>& each : std::exchange(unresolved, {})) {
        if (const std::shared_ptr<RenderTexture> texture = each.lock()) texture->Target().Resolve();
    }
}

/// The cameras that draw into textures late, after all else in the frame.
void DrawLateCameras() {
    const int frame = Time::FrameCount();
    for (const Ref<Camera>& camera : SortedCameras()) {
        if (!camera || !camera->drawnLate || !camera->targetTexture || !camera->IsActiveAndEnabled()) continue;
        // Frame after frame on the software renderer, a picture drawn late is drawn every other frame: a picture of
        // its own costs the driver's threads a pass of their own at the end of the frame, however small it is.
        if (gl::IsSparing() && camera->lateDrawnFrame == frame - 1) continue;
        camera->lateDrawnFrame = frame;
        Guarded([&] { DrawToTexture(*camera); });
    }
}

void ShowWaitingPicture() {
    gl::Target* const picture = std::exchange(waiting, nullptr);
    if (!picture) return ResolveLatePictures();
    if (Window::IsOpen()) {
        picture->CopyToWindow(Window::Size());
        Window::Present();
    } else {
        // Without a window the picture is only waited for, so that a frame still costs all that it takes to draw.
        glFinish();
    }
    ResolveLatePictures();
    for (const std::shared_ptr<RenderTexture>& each : screens) {
        if (each && &each->Target() == picture) gl::ScenePass::Shared().LendSpare(each);
    }
}

void DrawOver(const Event<const View&>& event) {
    const Vector2 size = screen->Size();
    screen->Bind();
    event({.viewProjection = glm::ortho(0.0f, size.x, 0.0f, size.y), .viewport = {0, 0, size.x, size.y}});
}

}  // namespace

Event<const View&>& OnOverlay() {
    static Event<const View&> event;
    return event;
}

Event<bool&>& OnCoverScreen() {
    static Event<bool&> event;
    return event;
}

Event<const View&>& OnGui() {
    static Event<const View&> event;
    return event;
}

void DrawFrame() {
    std::shared_ptr<RenderTexture>& next = screens[screen && screen == &screens[0]->Target() ? 1 : 0];
    const Vector2Int size = glm::max(Screen::Size(), 1);
    if (!next || Vector2Int(next->Width(), next->Height()) != size) {
        next = std::make_shared<RenderTexture>(size.x, size.y, true);
        // The two are drawn in turn, so one depth serves both: 2 MB at 540x960.
        const std::shared_ptr<RenderTexture>& other = screens[&next == &screens[0] ? 1 : 0];
        if (other) next->Target().ShareDepthWith(other->Target());
    }
    screen = &next->Target();
    gl::ScenePass::Shared().WhenSorted(ShowWaitingPicture);
    // Multisampling doubles the software renderer's work. It can afford that for a still, but not frame after frame.
    const bool isMoving = std::exchange(lastDrawnFrame, Time::FrameCount()) == Time::FrameCount() - 1;
    gl::SetSparing(gl::IsSoftware() && (isMoving || Window::IsOpen()));
    // Frame after frame, the software renderer smooths the picture's edges without samples.
    if (gl::IsSparing()) screen->DropSamples();
    do {
        gl::TakeDrawCallCount();
        gl::TakeTriangleCount();
        DrawCameras();
        DrawOver(OnOverlay());
    } while (gl::DrawWantedTextures());
    DrawOver(OnGui());
    // No camera got as far as sorting its things.
    gl::ScenePass::Shared().WhenSorted(nullptr);
    ShowWaitingPicture();
    gl::ScenePass::Shared().LendSpare(nullptr);
    DrawLateCameras();
    drawCalls = gl::TakeDrawCallCount();
    triangles = gl::TakeTriangleCount();
    gl::ScenePass::Shared().EndFrame();
    gl::Target::DropIdleSamples();
    waiting = screen;
    gl::HandOver();  // the driver's threads start on what is left of it
}

void DrawToTexture(Camera& camera) {
    const Asset<RenderTexture> texture = camera.targetTexture;
    const gl::Rehearsal::Scope rehearsal(camera.rehearsed);
    gl::Target& target = texture->Target();
    // Frame after frame, the software renderer draws a picture drawn late without samples, as it does the screen. Into
    // a part of a texture, a camera draws none either: resolving them would write over the rest.
    const bool isWhole = camera.rect == Rect{0.0f, 0.0f, 1.0f, 1.0f};
    if ((!camera.drawnLate || !gl::IsSparing()) && isWhole) target.BeginMultisampling();
    switch (camera.stacking) {
        case Camera::Stacking::Alone: gl::DrawCamera(camera, target); break;
        case Camera::Stacking::OverOneBelow: gl::DrawCamera(camera, target, [] {}); break;
        case Camera::Stacking::Below: gl::DrawCameraBelow(camera, target); break;
    }
    if (!camera.drawnLate) return target.Resolve();
    std::erase_if(unresolved, [&](const std::weak_ptr<RenderTexture>& each) { return each.lock() == texture; });
    unresolved.push_back(texture);
}

Ref<Camera> CameraBelow(const Camera& camera) {
    Ref<Camera> before;
    for (const Ref<Camera>& each : SortedCameras()) {
        if (each && each.Get() != &camera && each->depth < camera.depth) before = each;
    }
    return before && before->IsActiveAndEnabled() && CanGoBelow(*before, camera) ? before : nullptr;
}

Bitmap Screenshot() {
    return screen ? screen->Read() : Bitmap();
}

int DrawCalls() {
    return drawCalls;
}

size_t Triangles() {
    return triangles;
}

int ShaderVariantsCompiled() {
    return gl::SurfaceShader::CompiledCount();
}

int DrawStatesSeen() {
    return gl::Painter::StatesSeen();
}

bool IsDrawingFrames() {
    return lastDrawnFrame && *lastDrawnFrame >= Time::FrameCount() - 1;
}

bool IsSparing() {
    return gl::IsSparing();
}

bool CanRehearse() {
    // A run that does not draw its frames has nothing to spare, and would start the driver only for this.
    return IsDrawingFrames() && gl::Rehearsal::IsPossible();
}

int RehearsedDraws() {
    return gl::Rehearsal::NotedCount();
}

int RehearsedDrawsDone() {
    return gl::Rehearsal::DoneCount();
}

void StopRehearsals() {
    gl::Rehearsal::Stop();
}

void RememberRehearsals(bool remember) {
    gl::Rehearsal::RememberAcrossRuns(remember);
}

void HoldRehearsals(bool hold) {
    gl::Rehearsal::Hold(hold);
}

void CheckRehearsals(bool on) {
    gl::Rehearsal::SetChecking(on);
}

int UnrehearsedDraws() {
    return gl::Rehearsal::UnrehearsedCount();
}

void Reset() {
    RenderSettings::Current() = {};
    MaterialProperties::Global().Clear();
    drawCalls = 0;
    triangles = 0;
    lastDrawnFrame.reset();
    waiting = nullptr;
    unresolved.clear();
    gl::ScenePass::Shared().LendSpare(nullptr);
    gl::Rehearsal::Forget();
}

}  // namespace Engine::Graphics
