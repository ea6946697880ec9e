// The old ball prototype in the status: the state of its game, where its ball is, how far it stands from its spawn
// point, and what its tuning stored; and whether the store is a scene's own.
#include "Status.h"
#include "devtools/prototypes/oldball/BallBehaviour.h"
#include "devtools/prototypes/oldball/Game.h"
#include "devtools/prototypes/oldball/SpawnPointOld.h"
#include "engine/device/Application.h"
#include "engine/scene/Scene.h"
#include "foundation/storage/UserPrefs.h"

namespace Drive {
namespace {

using Engine::Json;
namespace OldBall = Vessa::OldBall;

/// Looks without making anything: the spawn point makes itself when asked for.
Engine::Ref<Engine::SceneObject> SpawnPoint() {
    return Engine::Scene::Find("SpawnPoint");
}

Json FromBall(float (*read)(const OldBall::BallBehaviour&)) {
    if (!OldBall::Game::GetInstance()) return Json();
    const auto ball = OldBall::BallBehaviour::GetInstance();
    return ball ? Json(read(*ball)) : Json();
}

const bool addedFields = AddStatusFields({
    {"scratchStore", [] { return Json(Engine::Application::Current().dataIsScratch); }},
    {"oldBallStoredApplyTorque",
     [] { return UserPrefs::HasKey("applyTorque") ? Json(UserPrefs::GetBool("applyTorque")) : Json(); }},
    {"oldBallState",
     [] {
         return OldBall::Game::GetInstance() ? Json(std::string(OldBall::ToString(OldBall::Game::gameState())))
                                             : Json();
     }},
    {"oldBallX", [] { return FromBall([](const auto& ball) { return ball.GetTransform().Position().x; }); }},
    {"oldBallY", [] { return FromBall([](const auto& ball) { return ball.GetTransform().Position().y; }); }},
    {"oldBallZ", [] { return FromBall([](const auto& ball) { return ball.GetTransform().Position().z; }); }},
    {"oldBallFromSpawn",
     [] {
         return FromBall([](const auto& ball) {
             const auto spawn = SpawnPoint();
             return spawn ? glm::distance(ball.GetTransform().Position(), spawn->GetTransform().Position()) : -1.0f;
         });
     }},
});

}  // namespace
}  // namespace Drive
