#include "devtools/MediatorViewer.h"

#include "flow/hub/MediatorManager.h"

REGISTER_COMPONENT(MediatorViewer);

void MediatorViewer::Describe(Engine::Fields& fields) {
    fields("mediatorManager", mediatorManager)("mediators", mediators)("refresh", refresh);
}

void MediatorViewer::LateUpdate() {
    if (!mediatorManager || !std::exchange(refresh, false)) return;
    mediators.clear();
    for (const auto& mediator : mediatorManager->DebugGetMediators()) mediators.push_back(mediator->Name());
}
