#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// A streak of light that crosses its parent every three seconds.
class ShineSweep : public Engine::Component {
protected:
    /// `reach` is how far from the middle it begins and ends, in widths of the parent.
    explicit ShineSweep(float reach) : reach(reach) {}

private:
    void OnEnable() override;
    void OnDisable() override;
    [[nodiscard]] float EndX() const;

    float reach;
    Engine::Tween sequence;
};

class ButtonMissionsShine final : public ShineSweep {
public:
    ButtonMissionsShine() : ShineSweep(1.0f) {}
};

class TimedChestShine final : public ShineSweep {
public:
    TimedChestShine() : ShineSweep(0.7f) {}
};
