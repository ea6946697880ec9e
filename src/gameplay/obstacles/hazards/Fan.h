#pragma once

#include "engine/physics/ForceMode.h"
#include "gameplay/level/LevelPart.h"
#include "gameplay/obstacles/ActorTrigger.h"

namespace Engine {
class CapsuleCollider;
class Renderer;
}  // namespace Engine

namespace Vessa {

class SoundEmitter;

/// A fan that blows along its forward axis on whatever stays in its column of air: twice as hard at its face, down to
/// its plain force near the column's end.
class Fan final : public LevelPart {
public:
    void Describe(Engine::Fields& fields) override;
    void OnLevelThemeChanged(const LevelTheme& theme) override;

    /// One physics step of blowing on the body.
    void OnActorStay(Engine::Rigidbody* actor);
    /// The force at a height along the column, in its own frame.
    float ForceAt(float height) const;

    Engine::Ref<Engine::CapsuleCollider> triggerCollider;  // the column of air, along the fan's z
    Engine::Ref<Engine::Transform> fanBase;
    Engine::Ref<Engine::Transform> fanPropeller;
    Engine::Ref<SoundEmitter> soundEmitter;
    Engine::Ref<Engine::Renderer> rendererBase;
    Engine::Ref<Engine::Renderer> rendererPropeller;
    float force = 10.0f;
    Engine::ForceMode forceMode = Engine::ForceMode::Force;

private:
    void OnLevelEnablePhysics(bool state) override;
    void Update() override;
};

/// Hands what stays in a fan's column to it.
class FanTrigger final : public ActorTrigger {
public:
    void Describe(Engine::Fields& fields) override { fields("target", target); }

    Engine::Ref<Fan> target;

private:
    void OnActorStay(Engine::Rigidbody* actor) override {
        if (target) target->OnActorStay(actor);
    }
};

}  // namespace Vessa
