#pragma once

#include "ui/framework/UIItem.h"

namespace Vessa {

class UIButtonAngled;

/// Two slanted lines at the sides of an angled button, drawn just behind it.
class UIButtonDecoration final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Refresh() override;

private:
    void Start() override { Refresh(); }
    /// `side` is -1 for the left and 1 for the right.
    void RefreshLines(Engine::RectTransform& line, Engine::RectTransform& cover, float side);

    Engine::Ref<UIButtonAngled> parentButton;
    Engine::Ref<Engine::RectTransform> rightLine;
    Engine::Ref<Engine::RectTransform> rightLineCover;
    Engine::Ref<Engine::RectTransform> leftLine;
    Engine::Ref<Engine::RectTransform> leftLineCover;
};

}  // namespace Vessa
