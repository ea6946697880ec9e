#pragma once

#include "ui/transitions/UISHTAlpha.h"

/// Grows as it fades in.
class UISHTScaleWithAlpha : public UISHTAlpha {
protected:
    void Apply(float value) override;
};

/// Also comes out of a point, such as the button that opened it. Positions are local.
class UISHTScaleWithAlphaFromPoint final : public UISHTScaleWithAlpha {
public:
    void SetStartPosition(const Vector3& position);
    void ResetStartPosition() { startPosition = finalPosition; }

private:
    void Init() override;
    void Apply(float value) override;

    Vector3 startPosition;
    Vector3 finalPosition;
};
