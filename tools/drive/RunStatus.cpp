// Status fields of a level run: how far along the course the ball is, its last checkpoint, the spare balls in the
// HUD's row and its lives display, what waits on the checkpoints ahead, whether time runs, the mode that the camera
// rig shows, and the particle effects that their pools keep.

#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "flow/home/UILifeSphereRenderer.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/InGameSpheres.h"
#include "foundation/pools/PoolParent.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/views/TicketView.h"
#include "gameplay/ball/views/VisualSphereLifeController.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/camera/CameraOperator.h"
#include "gameplay/effects/ParticleEffect.h"
#include "gameplay/level/Level.h"
#include "ui/displays/LivesDisplay.h"

namespace Drive {
namespace {

using Engine::Json;

/// 0 outside a run.
template <int Vessa::SharedGameplayData::*field>
Json FromRun() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->currGameplayData ? (*shared->currGameplayData).*field : 0;
}

/// What draws the lives display's own ball, if the interface has one.
Engine::Ref<Vessa::UILifeSphereRenderer> LivesRenderer() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->ui ? shared->ui->lifeSphereRenderer : nullptr;
}

/// How many of these are shown on the current level.
template <class Shown>
Json OnLevel() {
    const Vessa::SharedData* const shared = FindShared();
    if (!shared || !shared->currentLevel) return 0;
    return shared->currentLevel->Object().GetComponentsInChildren<Shown>().size();
}

/// The scene objects of the particle effects in their pools, parts and all. A pool keeps as many as were busy at once,
/// up to its limit, so they tell how many hits and puffs came together, not what was left behind.
Json PooledEffectObjects() {
    const Engine::Ref<Engine::Transform> root = ResourceHandler::PoolRoot();
    if (!root) return 0;
    std::size_t count = 0;
    for (const auto& effect : root->Object().GetComponentsInChildren<Vessa::ParticleEffect>(true)) {
        count += effect->Object().GetComponentsInChildren<Engine::Transform>(true).size();
    }
    return count;
}

const bool addedFields = AddStatusFields({
    {"progress", FromRun<&Vessa::SharedGameplayData::levelProgressPercent>},
    {"checkpoint", FromRun<&Vessa::SharedGameplayData::currentSpawnpointNumber>},
    {"skips", FromRun<&Vessa::SharedGameplayData::skips>},
    {"livesRow",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->ui && shared->ui->buttonGameSpheres ? shared->ui->buttonGameSpheres->OccupiedSlots()
                                                                      : 0;
     }},
    {"livesShown",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->ui && shared->ui->livesDisplay ? shared->ui->livesDisplay->CurrentValue() : -1;
     }},
    {"livesBallHops",
     []() -> Json {
         const auto renderer = LivesRenderer();
         return renderer && renderer->visualSphereController && renderer->visualSphereController->IsPopping();
     }},
    {"livesPoses",
     []() -> Json {
         const auto renderer = LivesRenderer();
         return renderer ? renderer->PosesDrawn() : 0;
     }},
    {"livesPictureAge",
     []() -> Json {
         const auto renderer = LivesRenderer();
         if (!renderer || !renderer->cam || renderer->cam->lateDrawnFrame < 0) return -1;
         return Engine::Time::FrameCount() - renderer->cam->lateDrawnFrame;
     }},
    {"checkpointBalls", OnLevel<Vessa::VisualSphereSpawnpointController>},
    {"checkpointTickets", OnLevel<Vessa::TicketView>},
    // How the run was started, as its end reports it ("" outside a run).
    {"runSource",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         return shared && shared->currGameplayData ? Json(Engine::EnumName(shared->currGameplayData->geSource))
                                                   : Json("");
     }},
    {"timeScale", []() -> Json { return Engine::Time::TimeScale(); }},
    {"pooledEffects", PooledEffectObjects},
    {"camera",
     []() -> Json {
         const Vessa::SharedData* const shared = FindShared();
         const auto rig = shared && shared->gameplay ? shared->gameplay->GetCameraOperator() : nullptr;
         return rig ? Json(Engine::EnumName(rig->CurrentMode())) : Json("");
     }},
});

}  // namespace
}  // namespace Drive
