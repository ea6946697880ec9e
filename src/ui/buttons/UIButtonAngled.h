#pragma once

#include "ui/buttons/UIButton.h"

namespace Vessa {

/// A slanted button in one of three heights and three colours. It is always laid out at one height, and scaled down.
class UIButtonAngled : public UIButton {
public:
    enum class Style { Default, Primary, Disabled };
    enum class VerticalSize { Small, Medium, Big };

    void Describe(Engine::Fields& fields) override;
    void Refresh() override;

    [[nodiscard]] virtual float GetHeight() const;
    [[nodiscard]] virtual float GetTotalWidth() const;
    virtual void RefreshStyle();

    Style style = Style::Default;
    VerticalSize verticalSize = VerticalSize::Medium;

private:
    void Start() override { Refresh(); }
    void ConfigureButton();
    void RefreshVerticalSize();

    float oldScale = 1.0f;
};

}  // namespace Vessa
