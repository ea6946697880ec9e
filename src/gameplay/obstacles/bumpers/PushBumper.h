#pragma once

#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/ActorTrigger.h"
#include "gameplay/obstacles/bumpers/BumperParts.h"

namespace Vessa {

/// A post that stands on the road and kicks whatever touches it away from its middle, round or square, and swells as
/// it kicks. Its own z points up from the road; it kicks in its x-y plane.
class PushBumper final : public LevelPart, public BumperParts {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    void OnTrigger(Engine::Rigidbody* actor) { Kick(*this, actor); }

private:
    void OnLevelEnablePhysics(bool state) override { EnableColliders(state); }
};

/// Hands what touches a push bumper to it.
class PushBumperTrigger final : public EnterTrigger<PushBumper> {};

}  // namespace Vessa
