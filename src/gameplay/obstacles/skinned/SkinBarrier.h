#pragma once

#include "gameplay/obstacles/skinned/SkinView.h"

namespace Engine {
class CapsuleCollider;
}

namespace Vessa {

/// The view of a barrier's skin: a bar along z from the pivot, its model a metre long and thick.
class SkinBarrier : public SkinView {
public:
    void Describe(Engine::Fields& fields) override;
    virtual void SetSize(float scale, float lenght);

    Engine::Ref<Engine::Transform> barrier;
};

/// A bar set with spikes that point every way in turn, as many as its length holds, and one capsule round them.
class SkinBarrierSpike final : public SkinBarrier {
public:
    void Describe(Engine::Fields& fields) override;
    void SetSize(float scale, float lenght) override;
    /// How many spikes a bar of that length holds beyond the first.
    int ExtraSpikes(float scale, float lenght) const;

    Engine::Ref<Engine::CapsuleCollider> theCollider;
    Engine::Ref<Engine::Transform> hub;
    Engine::Ref<Engine::SceneObject> spike0;
    std::vector<Engine::Ref<Engine::SceneObject>> spikes;
    float spike0Pos = 0.75f;   // of the scale, from the pivot
    float spikeLength = 0.5f;  // of the scale, between spikes
};

}  // namespace Vessa
