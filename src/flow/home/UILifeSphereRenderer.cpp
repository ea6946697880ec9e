#include "flow/home/UILifeSphereRenderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/canvas/RawImage.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ContactShadow.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderTexture.h"
#include "gameplay/ball/views/VisualSphereLifeController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "ui/displays/LivesDisplay.h"

namespace Vessa {

REGISTER_COMPONENT(UILifeSphereRenderer);

namespace {

/// The points of the swing that are drawn, in degrees from -180 to 180, rising. Near rest, where the ball turns
/// slowly, they lie 1.5 degrees apart, less than a pixel of the display; where it turns fast, as far apart as it
/// turns in a fortieth of a second, up to 12 degrees.
const std::vector<float>& Poses() {
    static const std::vector<float> poses = [] {
        constexpr float leastApart = 1.5f;
        constexpr float mostApart = 12.0f;
        constexpr float shortestSeconds = 1.0f / 40.0f;
        constexpr int steps = 20000;
        std::vector<float> chosen{VisualSphereLifeController::SwingAngle(0.0f)};
        float since = 0.0f;
        for (int step = 1; step <= steps; ++step) {
            const float t = static_cast<float>(step) / steps;
            const float swing = VisualSphereLifeController::SwingAngle(t);
            since += VisualSphereLifeRTController::swingSeconds / steps;
            const float apart = swing - chosen.back();
            if ((apart >= leastApart && since >= shortestSeconds) || apart >= mostApart) {
                chosen.push_back(swing);
                since = 0.0f;
            }
        }
        // The swing ends where it began, a whole turn on: one of the two is enough.
        if (chosen.back() - chosen.front() >= 360.0f - leastApart) chosen.pop_back();
        return chosen;
    }();
    return poses;
}

/// The pose nearest to a point of the swing, going round.
int PoseNear(float swing) {
    const std::vector<float>& poses = Poses();
    const auto next = std::ranges::lower_bound(poses, swing);
    const int after = static_cast<int>(next - poses.begin()) % static_cast<int>(poses.size());
    const int before = (after + static_cast<int>(poses.size()) - 1) % static_cast<int>(poses.size());
    const auto apart = [&](int pose) {
        const float degrees = std::fabs(poses[pose] - swing);
        return std::min(degrees, 360.0f - degrees);
    };
    return apart(before) <= apart(after) ? before : after;
}

int LiveCell() {
    return static_cast<int>(Poses().size());
}

int Columns() {
    return static_cast<int>(std::ceil(std::sqrt(static_cast<float>(LiveCell() + 1))));
}

int Rows() {
    return (LiveCell() + Columns()) / Columns();
}

}  // namespace

void UILifeSphereRenderer::Describe(Engine::Fields& fields) {
    fields("cam", cam)("visualSphereController", visualSphereController);
    fields("livesDisplay", livesDisplay)("picture", picture)("pictureSize", pictureSize)("standAt", standAt);
}

void UILifeSphereRenderer::Awake() {
    if (!renderTexture) renderTexture = std::make_shared<Engine::RenderTexture>(pictureSize, pictureSize, true);
    if (cam) cam->targetTexture = renderTexture;
    // The ball swings a little from one frame to the next: a picture a frame old shows the same.
    if (cam) cam->drawnLate = true;
    // The ball alone is in the picture, and a ball never shadows the side it turns to the sun: a shadow map of its own,
    // drawn every other frame, would change no pixel.
    if (cam) cam->shadows = false;
    if (picture) picture->texture = renderTexture;
    if (livesDisplay) livesDisplay->OnLifeGained.Add(*this, &UILifeSphereRenderer::PlayLifeGained);
    StandApart();
}

void UILifeSphereRenderer::StandApart() {
    Engine::Transform& transform = GetTransform();
    transform.SetPositionAndRotation(standAt, Math::identity);
    const float parentScale = transform.Parent() ? transform.Parent()->LossyScale().x : 1.0f;
    if (parentScale != 0.0f) transform.SetLocalScale(1.0f / parentScale);
}

void UILifeSphereRenderer::ChoosePicture() {
    if (!cam || !picture) return;
    VisualSphereLifeRTController* const ball = visualSphereController.Get();
    // A camera drawn late draws at the end of the frame, so what was asked of it last frame is in its cell now.
    if (askedCell >= 0 && cam->lateDrawnFrame == askedFrame && cam->targetTexture == poses) {
        drawn[askedCell] = true;
        shownCell = askedCell;
    }
    askedCell = -1;
    if (!Engine::Graphics::IsSparing() || !ball || !ball->view) return DrawWhole();
    if (!poses) {
        poses = std::make_shared<Engine::RenderTexture>(Columns() * pictureSize, Rows() * pictureSize, false);
        drawn.assign(LiveCell() + 1, false);
    }
    CheckLook();
    if (ball->IsPopping() || partsOfItsOwn) {
        drawn[LiveCell()] = false;
        return DrawCell(LiveCell());
    }
    const int pose = PoseNear(ball->Swing());
    if (drawn[pose]) {
        cam->SetEnabled(false);
        return ShowCell(pose);
    }
    ball->ShowSwing(Poses()[pose]);
    DrawCell(pose);
}

int UILifeSphereRenderer::PosesDrawn() const {
    return drawn.empty() ? 0 : static_cast<int>(std::ranges::count(drawn.begin(), drawn.end() - 1, true));
}

void UILifeSphereRenderer::DrawWhole() {
    cam->SetEnabled(true);
    cam->targetTexture = renderTexture;
    cam->rect = {0.0f, 0.0f, 1.0f, 1.0f};
    picture->texture = renderTexture;
    picture->uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
    shownCell = -1;
}

void UILifeSphereRenderer::DrawCell(int cell) {
    cam->SetEnabled(true);
    cam->targetTexture = poses;
    cam->rect = CellRect(cell);
    askedCell = cell;
    askedFrame = Engine::Time::FrameCount();
    // Until the cell is drawn, the display goes on showing what it showed, or the pose drawn nearest to this one.
    if (shownCell >= 0 && shownCell != LiveCell() && cell != LiveCell()) {
        for (int apart = 1; apart <= LiveCell() / 2; ++apart) {
            const int below = (cell + LiveCell() - apart) % LiveCell(), above = (cell + apart) % LiveCell();
            if (drawn[below] || drawn[above]) {
                shownCell = drawn[below] ? below : above;
                break;
            }
        }
    }
    ShowCell(shownCell >= 0 && drawn[shownCell] ? shownCell : cell);
}

void UILifeSphereRenderer::ShowCell(int cell) {
    picture->texture = poses;
    picture->uvRect = CellRect(cell);
}

Engine::Rect UILifeSphereRenderer::CellRect(int cell) const {
    const float width = 1.0f / static_cast<float>(Columns()), height = 1.0f / static_cast<float>(Rows());
    return {static_cast<float>(cell % Columns()) * width, static_cast<float>(cell / Columns()) * height, width, height};
}

void UILifeSphereRenderer::CheckLook() {
    const Engine::RenderSettings& settings = Engine::RenderSettings::Current();
    // The model too: another ball's view may come to stand where one let go stood.
    Look now{settings.ambientLight.r, settings.ambientLight.g, settings.ambientLight.b,
             static_cast<float>(GetSphereModel())};
    if (const Engine::Light* light = Engine::Light::For(cam->cullingMask)) {
        const Vector3 way = light->GetTransform().Forward();
        const Color color = light->color * light->intensity;
        std::ranges::copy(std::array{way.x, way.y, way.z, color.r, color.g, color.b}, now.begin() + 4);
    }
    const std::array<const void*, 3> seen{visualSphereController.Get(), visualSphereController->view.Get(),
                                          settings.skybox.get()};
    // Parts may come and go with the ball's extras: looked for again every half second or so.
    constexpr int framesApart = 30;
    const bool isNew = now != look || seen != lookedAt;
    if (!isNew && Engine::Time::FrameCount() % framesApart != 0) return;
    const bool hadParts = std::exchange(partsOfItsOwn, HasPartsOfItsOwn());
    if (!isNew && hadParts == partsOfItsOwn) return;
    look = now;
    lookedAt = seen;
    drawn.assign(drawn.size(), false);
    shownCell = -1;
}

bool UILifeSphereRenderer::HasPartsOfItsOwn() const {
    // A ball of still parts is its view, its meshes and what moves it; anything else may change its look.
    for (const auto& component : visualSphereController->view->Object().GetComponentsInChildren<Engine::Component>()) {
        const Engine::Component* const each = component.Get();
        if (!dynamic_cast<const Engine::MeshRenderer*>(each) && !dynamic_cast<const Engine::MeshFilter*>(each) &&
            !dynamic_cast<const Engine::ContactShadow*>(each) && !dynamic_cast<const VisualSphereView*>(each) &&
            !dynamic_cast<const VisualSphereBaseController*>(each)) {
            return true;
        }
    }
    return false;
}

void UILifeSphereRenderer::PlayLifeGained() {
    if (visualSphereController) visualSphereController->StartAni();
}

Engine::Ref<VisualSphereView> UILifeSphereRenderer::sphereView() const {
    return visualSphereController ? visualSphereController->view : Engine::Ref<VisualSphereView>{};
}

VessaSphereModels UILifeSphereRenderer::GetSphereModel() const {
    const Engine::Ref<VisualSphereView> view = sphereView();
    return view ? view->GetSphereModel() : VessaSphereModels::none;
}

}  // namespace Vessa
