#include "ui/buttons/UIButtonAngled.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Button.h"

namespace Vessa {
namespace {

constexpr std::array heights{36.0f, 42.0f, 58.0f};
constexpr std::array tints{Color::Hex(0xFA4610), Color::Hex(0x00C619), Color::Hex(0xB8B8B8)};
constexpr float layoutHeight = 102.0f;
constexpr float leastWidth = 91.0f;

}  // namespace

REGISTER_COMPONENT(UIButtonAngled);

void UIButtonAngled::Describe(Engine::Fields& fields) {
    UIButton::Describe(fields);
    fields("style", style)("verticalSize", verticalSize)("oldScale", oldScale);
}

void UIButtonAngled::Refresh() {
    ConfigureButton();
    RefreshVerticalSize();
    RefreshStyle();
    UIButton::Refresh();
}

// Its colour says its style, so a press must not darken it. Its click is heard through every button's own action.
void UIButtonAngled::ConfigureButton() {
    CanvasButton().tintsTarget = false;
}

float UIButtonAngled::GetHeight() const {
    return heights.at(static_cast<std::size_t>(verticalSize));
}

float UIButtonAngled::GetTotalWidth() const {
    return Rect().Width();
}

void UIButtonAngled::RefreshStyle() {
    const auto index = static_cast<std::size_t>(style);
    GetComponent<Engine::Image>()->color = index < tints.size() ? tints[index] : Color::white;
}

void UIButtonAngled::RefreshVerticalSize() {
    const float scale = GetHeight() / layoutHeight;
    // The width that is seen stays the same.
    const float width = Rect().Width() * std::exchange(oldScale, scale) / scale;
    Rect().SetSize({std::max(width, leastWidth), layoutHeight});
    const Vector3 mirror = GetTransform().LocalScale();
    GetTransform().SetLocalScale({scale * Math::Sign(mirror.x), scale * Math::Sign(mirror.y), 1.0f});
}

}  // namespace Vessa
