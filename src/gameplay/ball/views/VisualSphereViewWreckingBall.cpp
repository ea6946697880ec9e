/*
 * Sets up the chain after every layer change and after loading, because its visibility depends on
 * the ball's layer while its own layer must stay apart from it.
 */
#include "gameplay/ball/views/VisualSphereViewWreckingBall.h"

#include "engine/scene/ComponentType.h"
#include "foundation/game/Layers.h"
#include "foundation/scene/SceneExtensions.h"

namespace Vessa {

REGISTER_COMPONENT(VisualSphereViewWreckingBall);

void VisualSphereViewWreckingBall::SetLayer(int layer) {
    VisualSphereView::SetLayer(layer);
    // Must follow the base call, which puts the ball's layer on everything below the view, the
    // chain included; this moves the chain back to `SeparatePhysics`.
    SetupChain(layer);
}

void VisualSphereViewWreckingBall::UpdateAfterLoad() {
    VisualSphereView::UpdateAfterLoad();
    if (PartsLoaded() == 3) SetupChain(Object().Layer());
}

void VisualSphereViewWreckingBall::SetupChain(int layer) {
    if (!tirePart || tirePart->GetTransform().ChildCount() == 0) return;
    Engine::Transform& holder = *tirePart->GetTransform().Children().front();
    if (holder.ChildCount() == 0) return;
    Engine::SceneObject& chain = holder.Children().front()->Object();
    chain.SetActive(layer != Layers::VessaSphereUIFinal && layer != Layers::VessaSphereUITransition);
    TelvaneX::ChangeLayerInChildren_(chain, Layers::SeparatePhysics);
}

}  // namespace Vessa
