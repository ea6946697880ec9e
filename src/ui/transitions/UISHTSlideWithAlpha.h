#pragma once

#include "ui/transitions/UISHTAlpha.h"

/// Slides in from an offset as it fades in.
class UISHTSlideWithAlpha : public UISHTAlpha {
public:
    /// Gives it a new place to rest at, and moves it there.
    void ChangeAnchoredPosition(float x, float y);
    /// The same, without moving it now.
    void ChangeInitialAnchoredPosition(float x, float y);

protected:
    static constexpr float defaultOffset = 100.0f;

private:
    /// From where it rests to where it hides.
    [[nodiscard]] virtual Vector2 Offset() const = 0;
    void Init() override;
    void Apply(float value) override;

    Vector2 initialAnchoredPosition;
};

class UISHTSlideHorizontalWithAlpha final : public UISHTSlideWithAlpha {
public:
    void Describe(Engine::Fields& fields) override;

    float xOffset = defaultOffset;

private:
    [[nodiscard]] Vector2 Offset() const override { return {xOffset, 0.0f}; }
};

class UISHTSlideVerticalWithAlpha final : public UISHTSlideWithAlpha {
public:
    void Describe(Engine::Fields& fields) override;

    float yOffset = defaultOffset;

private:
    [[nodiscard]] Vector2 Offset() const override { return {0.0f, yOffset}; }
};
