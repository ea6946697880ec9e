#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class Material;
class Text;
}  // namespace Engine

namespace Vessa {

/// One box of the bonus-boxes toy, with the multiplier it gives. Its first child carries its label, its second its
/// body; it lights up while the ball is over it.
class MiniGameBonusBoxesBox final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    void SetHighlighted(bool state);
    [[nodiscard]] bool IsHighlighted() const { return isHighlighted; }

    int multiplier = 1;
    Color colorNormal{0.5f, 0.5f, 0.5f, 1.0f};
    Color colorHighLight{1.0f, 1.0f, 1.0f, 1.0f};
    Color colorTextNormal{0.5f, 0.5f, 0.5f, 1.0f};
    Color colorTextHighLight{1.0f, 1.0f, 1.0f, 1.0f};

private:
    void Awake() override;
    void ApplyColors();

    Engine::Asset<Engine::Material> theBoxMaterial;
    Engine::Ref<Engine::Text> theText;
    bool isHighlighted = false;
};

}  // namespace Vessa
