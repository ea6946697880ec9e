/*
 * Runs once as a routine: after the wait it looks up the portals present at that moment and hands
 * them the camera that is main then, so a portal made later gets none from here.
 */
#include "gameplay/portals/BonusLevelPortalCameraSetter.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "gameplay/portals/BonusLevelPortal.h"

REGISTER_COMPONENT(BonusLevelPortalCameraSetter);

namespace {
constexpr float settleSeconds = 0.5f;
}  // namespace

Engine::Routine BonusLevelPortalCameraSetter::SetCameras() {
    co_await Engine::Seconds(settleSeconds);
    const auto portals = Engine::Scene::FindComponents<Vessa::BonusLevelPortal>();
    for (const auto& portal : portals) portal->gameCamera = Engine::Camera::Main();
    Engine::Log::Info("Set gameCamera for {} BonusLevelPortal(s).", portals.size());
}
