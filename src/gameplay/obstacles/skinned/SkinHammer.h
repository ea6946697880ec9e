#pragma once

#include "gameplay/obstacles/skinned/SkinView.h"

namespace Vessa {

/// The view of a hammer's skin: a handle that runs back from the hinge along -z, and a head at its end. The handle's
/// model is a metre long, the head's a metre across about its middle.
class SkinHammer : public SkinView {
public:
    void Describe(Engine::Fields& fields) override;
    /// `lenght` from the hinge to the head's far side.
    virtual void SetSize(float lenght, float headSize);

    Engine::Ref<Engine::Transform> handle;
    Engine::Ref<Engine::Transform> head;
};

/// A spiked ball on a chain: the arm that carries it is laid out as a handle.
class SkinHammerMace final : public SkinHammer {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Engine::Transform> maceArm;
};

}  // namespace Vessa
