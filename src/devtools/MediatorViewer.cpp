#include "devtools/MediatorViewer.h"

#include "engine/scene/Scene.h"
#include "flow/hub/MediatorManager.h"

REGISTER_COMPONENT(MediatorViewer);

void MediatorViewer::Describe(Engine::Fields& fields) {
    fields("mediatorManager", mediatorManager)("mediators", mediators)("refresh", refresh);
}

void MediatorViewer::LateUpdate() {
    // The game makes its manager as it loads, after the scene was read, so that a scene cannot name it: a viewer left
    // without one takes the game's when it is asked to refresh.
    if (refresh && !mediatorManager) mediatorManager = Engine::Scene::FindComponent<Vessa::MediatorManager>();
    if (!mediatorManager || !std::exchange(refresh, false)) return;
    mediators.clear();
    for (const auto& mediator : mediatorManager->DebugGetMediators()) mediators.push_back(mediator->Name());
}
