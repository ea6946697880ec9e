/*
 * Readies the sounds in a fixed order: environment, ball model and top speed are set before the
 * level's sounds are entered.
 */
#include "devtools/playtest/PlaytestSounds.h"

#include "foundation/game/GameConfig.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/environment/Environment.h"
#include "gameplay/environment/EnvironmentSetter.h"
#include "gameplay/sound/SoundController.h"

namespace Vessa {

void PrepareSoundsForLevel(SoundController& sound, const Gameplay& gameplay, VessaSphereModels model) {
    // The setter is tested for before it is asked, and environment 0 stands in when there is no
    // setter or it shows nothing.
    const Environment* environment =
        EnvironmentSetter::Exists() ? EnvironmentSetter::instance().CurrentEnvironment() : nullptr;
    if (environment)
        sound.PrepareForEnvironment(environment->ID());
    else
        sound.PrepareForEnvironment(0);
    sound.PrepareForSphere(model);
    const auto sphere = gameplay.GetPhysicalSphere();
    sound.SetTopSpeed(sphere ? sphere->TopSpeed() : GameConfig::TOPSPEED_MAX);
    sound.EnterLevel();
}

}  // namespace Vessa
