#pragma once

#include "gameplay/obstacles/skinned/SkinView.h"

namespace Vessa {

/// The view of a propeller's skin: a hub standing on the pivot and blades that reach out from it along their own z,
/// spread evenly round it. Each blade's model is a metre long and a metre thick; extra blades are copies of the first.
class SkinPropeller : public SkinView {
public:
    static constexpr int mostBlades = 10;

    void Describe(Engine::Fields& fields) override;
    virtual void SetSize(int bladesCount, float length, float hubSize);
    /// How many blades a request shows: one to ten.
    static int BladesFor(int bladesCount);

    std::vector<Engine::Ref<Engine::SceneObject>> blades;
    Engine::Ref<Engine::Transform> hub;
};

/// A log that turns about one end: its end is the hub.
class SkinPropellerTreeLog final : public SkinPropeller {};

}  // namespace Vessa
