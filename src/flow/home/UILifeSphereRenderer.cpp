#include "flow/home/UILifeSphereRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "gameplay/ball/views/VisualSphereLifeController.h"
#include "gameplay/ball/views/VisualSphereView.h"

namespace Vessa {

REGISTER_COMPONENT(UILifeSphereRenderer);

void UILifeSphereRenderer::Describe(Engine::Fields& fields) {
    fields("cam", cam)("visualSphereController", visualSphereController);
}

Engine::Ref<VisualSphereView> UILifeSphereRenderer::sphereView() const {
    return visualSphereController ? visualSphereController->view : Engine::Ref<VisualSphereView>{};
}

VessaSphereModels UILifeSphereRenderer::GetSphereModel() const {
    const Engine::Ref<VisualSphereView> view = sphereView();
    return view ? view->GetSphereModel() : VessaSphereModels::none;
}

}  // namespace Vessa
