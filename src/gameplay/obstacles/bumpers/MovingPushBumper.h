#pragma once

#include "gameplay/obstacles/ActorTrigger.h"
#include "gameplay/obstacles/bumpers/BumperParts.h"
#include "gameplay/obstacles/movers/MoverPath.h"
#include "gameplay/obstacles/movers/MovingObject.h"

namespace Vessa {

/// A push bumper that travels a path there and back, or over again, on its schedule, kicking whatever it touches
/// away from its middle. It is carried by setting its place, with no body of its own.
class MovingPushBumper final : public MovingObject, public BumperParts {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    void OnTrigger(Engine::Rigidbody* actor) { Kick(*this, actor); }

    MoverPath route;

protected:
    void OnLevelInit() override;
    void OnLevelEnablePhysics(bool state) override { EnableColliders(state); }
    void UpdateObject(float currentT, int currentDirection) override;
};

/// Hands what touches a moving push bumper to it.
class MovingPushBumperTrigger final : public EnterTrigger<MovingPushBumper> {};

}  // namespace Vessa
