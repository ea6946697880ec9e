// The balls in the status: the one the player plays with, the one on show and how far the garage has turned it.
#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Enum.h"
#include "flow/hub/SharedData.h"
#include "gameplay/ball/views/VisualSphereGarageController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "progress/economy/Economy.h"

namespace Drive {
namespace {

using Engine::Json;

Json SelectedBall() {
    const Vessa::SharedData* const shared = FindShared();
    if (!shared || !shared->economy) return Json();
    return Engine::EnumName(shared->economy->GetSelectedSphere());
}

Json BallOnShow() {
    const Vessa::SharedData* const shared = FindShared();
    if (!shared || !shared->currentSphereView) return Json();
    return Engine::EnumName(shared->currentSphereView->GetSphereModel());
}

Json GarageTurn() {
    const Vessa::SharedData* const shared = FindShared();
    if (!shared || !shared->currentSphereView) return Json();
    const auto garage = shared->currentSphereView->Object().GetComponent<Vessa::VisualSphereGarageController>();
    return garage ? Json(garage->Rotation()) : Json();
}

const bool addedFields = AddStatusFields({
    {"ball", SelectedBall},
    {"ballOnShow", BallOnShow},
    {"garageTurn", GarageTurn},
});

}  // namespace
}  // namespace Drive
