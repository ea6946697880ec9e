/*
 * Plays the part of a level run for two checkpoints: it turns gameplay and pin events into
 * SetActivated calls and resets the level on request or on a fall. Start hooks up the events
 * before it initialises the level, whose OnLoaded then does the first reset and applies the
 * physics setting. Update keeps no history; it reads the checkpoints, the rockets and the camera
 * each frame and rewrites both labels.
 */
#include "devtools/OldCheckpointsWatch.h"

#include <algorithm>

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/ends/BowlingPin.h"
#include "gameplay/level/gates/GateChristmassLightShow.h"
#include "gameplay/level/spawnpoints/Checkpoint.h"
#include "gameplay/level/spawnpoints/CheckpointV2.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {

REGISTER_COMPONENT(OldCheckpointsWatch);

void OldCheckpointsWatch::Describe(Engine::Fields& fields) {
    fields("level", level)("arch", arch)("archTrigger", archTrigger)("classic", classic)("lights", lights)(
        "rockets", rockets)("label", label)("rocketsLabel", rocketsLabel);
    fields("reset", reset)("triggers", triggers)("shot", shot);
}

void OldCheckpointsWatch::Start() {
    const auto gameplay = Gameplay::Instance();
    if (!gameplay) return Engine::Log::Error("the old checkpoints' road needs \"Prefabs/Game\"");
    gameplay->OnSpawnpointReached.Add(*this, [this](Engine::Collider& trigger) {
        // The event carries whichever trigger was reached, so it is compared by address and other
        // triggers leave the arch alone.
        if (&trigger == archTrigger.Get()) arch->SetActivated(true);
    });
    gameplay->OnSphereDeath.Add(*this, &OldCheckpointsWatch::ResetCourse);
    BowlingPin::OnActivated.Add(*this, [](const Engine::Ref<Checkpoint>& checkpoint) {
        if (checkpoint) checkpoint->SetActivated(true);
    });
    reset->AddListener(*this, &OldCheckpointsWatch::ResetCourse);
    triggers->AddListener(*this, &OldCheckpointsWatch::SwitchPhysics);
    // As a level run would: the level makes ready, and then is reset and given its physics.
    level->OnLoaded.Add(*this, [this] {
        ResetCourse();
        // Uses the stored setting rather than true, so a tap on the switch made while the level
        // was loading still holds.
        level->SetEnablePhysics(physics);
    });
    level->Init(Math::zero, Math::identity, false);
}

void OldCheckpointsWatch::ResetCourse() {
    level->ResetLevel();
    shot->SetEnabled(false);
}

void OldCheckpointsWatch::SwitchPhysics() {
    physics = !physics;
    level->SetEnablePhysics(physics);
    triggers->Object().GetComponentInChildren<Engine::Text>()->SetText(physics ? "TRIGGERS ON" : "TRIGGERS OFF");
}

void OldCheckpointsWatch::Update() {
    // The assignment inside the call records the new state, so SetActive runs only on a change, in
    // both directions: a reset that clears the arch also stops the lights.
    if (arch->isActivated != lightsOn) lights->SetActive(lightsOn = arch->isActivated);
    // A pad that is no longer active counts as fired, so 2 inactive pads of 5 read "ROCKETS UP 2
    // OF 5".
    const auto fired = std::ranges::count_if(rockets, [](const auto& pad) { return !pad->IsActiveSelf(); });
    label->SetText(fmt::format("ARCH {}  PIN {}", arch->isActivated ? "REACHED" : "WAITING",
                               classic->isActivated ? "KNOCKED DOWN" : "STANDING"));
    rocketsLabel->SetText(fmt::format("ROCKETS UP {} OF {}{}", fired, rockets.size(),
                                      shot->IsEnabled() ? "  SEEN FROM THE ROADSIDE" : ""));
}

}  // namespace Vessa
