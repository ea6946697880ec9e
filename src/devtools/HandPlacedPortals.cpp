/*
 * Runs a chain of portals one at a time. Once Gameplay has loaded, Begin sorts the portals, sets
 * up the first world and opens the first portal; after that, each environment change opens the
 * next until none is left.
 */
#include "devtools/HandPlacedPortals.h"

#include <algorithm>

#include "engine/scene/Scene.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/portals/EnvironmentPortal.h"

namespace Vessa {

REGISTER_COMPONENT(HandPlacedPortals);

void HandPlacedPortals::Describe(Engine::Fields& /*fields*/) {}

void HandPlacedPortals::Start() {
    const Engine::Ref<Gameplay> gameplay = Gameplay::Instance();
    if (!gameplay) return Engine::Log::Error("hand-placed portals need \"Prefabs/Game\"");
    // This only listens; the loading is started elsewhere, as BallTestRun does with
    // Gameplay::Init.
    gameplay->OnLoaded.Add(*this, &HandPlacedPortals::Begin);
}

void HandPlacedPortals::Begin() {
    portals = Engine::Scene::FindComponents<EnvironmentPortal>();
    std::ranges::sort(portals, {}, [](const auto& portal) { return portal->DebugPortalNumber(); });
    if (portals.empty()) return;
    // Every world ahead is made now, so that no crossing has to make one.
    for (const auto& portal : portals) portal->PreloadSky(portal->EnvironmentID(1));
    const Gameplay& gameplay = *Gameplay::Instance();
    EnvironmentSetter& setter = EnvironmentSetter::instance();
    setter.SetGameDetails(gameplay.GetCameraOperator()->theCamera, gameplay.GetVessaTarget());
    // Index 0 is the world behind a portal and index 1 the one ahead.
    setter.SetUpEnvironment(portals.front()->EnvironmentID(0));
    setter.RefreshEnvironmentFX(gameplay.GetVessaTarget(), gameplay.GetCameraOperator()->theCamera);
    // Listens before the first portal opens, so that no change is missed.
    EnvironmentPortal::OnEnvironmentChanged.Add(*this, [this](EnvironmentPortal&) { OpenNext(); });
    OpenNext();
}

void HandPlacedPortals::OpenNext() {
    // With three portals, opened stops at 3 and later changes open nothing.
    if (opened >= std::ssize(portals)) return;
    EnvironmentPortal& portal = *portals[static_cast<std::size_t>(opened++)];
    portal.Activate(portal.EnvironmentID(0), portal.EnvironmentID(1));
}

}  // namespace Vessa
