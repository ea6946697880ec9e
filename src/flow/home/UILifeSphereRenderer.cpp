#include "flow/home/UILifeSphereRenderer.h"

#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "gameplay/ball/views/VisualSphereLifeController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "ui/displays/LivesDisplay.h"

namespace Vessa {

REGISTER_COMPONENT(UILifeSphereRenderer);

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
