// The balls in the status: the one the player plays with, the one on show and how far the garage has turned it,
// whether a veil covers it, and what the ball views hold, to show that browsing leaves nothing behind.
#include "Commands.h"
#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Enum.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "flow/hub/SharedData.h"
#include "gameplay/ball/labels/SphereVeil.h"
#include "gameplay/ball/views/SphereManager.h"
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

/// Whether a veil is drawn over a ball.
Json Veiled() {
    return static_cast<bool>(Engine::Scene::FindComponent<Vessa::SphereVeil>());
}

/// The views that the sphere manager has handed out and not yet taken back.
Json BallViews() {
    const Vessa::SharedData* const shared = FindShared();
    if (!shared || !shared->sphereManager) return 0;
    int inUse = 0;
    for (const auto& view : shared->sphereManager->Views()) {
        if (view && view->Object().Name() != "[SphereView] unused") ++inUse;
    }
    return inUse;
}

/// The parts loaded into all ball views, parked ones included.
Json BallParts() {
    int parts = 0;
    for (const auto& view : Engine::Scene::FindComponents<Vessa::VisualSphereView>(true)) {
        parts += static_cast<int>(static_cast<bool>(view->tirePart)) +
                 static_cast<int>(static_cast<bool>(view->bodyPart)) +
                 static_cast<int>(static_cast<bool>(view->corePart));
    }
    return parts;
}

struct Marks {
    int textures = 0;
    int objects = 0;
};

Marks& Marked() {
    static Marks marks;
    return marks;
}

/// `mark` remembers how many textures and scene objects there are, for the two fields that count from it.
void Mark(Driver&, Arguments&) {
    Marked() = {Engine::Texture::LiveCount(), Engine::Scene::ObjectCount()};
}

const bool addedCommands = AddCommands({{"mark", Mark}});

const bool addedFields = AddStatusFields({
    {"ball", SelectedBall},
    {"ballOnShow", BallOnShow},
    {"garageTurn", GarageTurn},
    {"veiled", Veiled},
    {"ballViews", BallViews},
    {"ballParts", BallParts},
    {"texturesSinceMark", []() -> Json { return Engine::Texture::LiveCount() - Marked().textures; }},
    {"objectsSinceMark", []() -> Json { return Engine::Scene::ObjectCount() - Marked().objects; }},
});

}  // namespace
}  // namespace Drive
