// The player's ball in the status: where it is and how fast it goes.
#include "Status.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/ball/Gameplay.h"

namespace Drive {
namespace {

using Engine::Json;
using Vessa::Gameplay;

Json BallField(float (*read)(const Vessa::Shared::VessaTarget&)) {
    const auto gameplay = Gameplay::Instance();
    if (!gameplay || !gameplay->GetVessaTarget()) return Json();
    return read(*gameplay->GetVessaTarget());
}

const bool addedFields = AddStatusFields({
    {"x", [] { return BallField([](const auto& ball) { return ball.position.x; }); }},
    {"y", [] { return BallField([](const auto& ball) { return ball.position.y; }); }},
    {"z", [] { return BallField([](const auto& ball) { return ball.position.z; }); }},
    {"speed", [] { return BallField([](const auto& ball) { return ball.velocityMagnitude; }); }},
});

}  // namespace
}  // namespace Drive
