#pragma once

#include <optional>

#include "ui/season/UISeasonContainer.h"

namespace Vessa {

/// The body of the season's bar in a level, from the season's own template.
class UISeasonIngameProgress final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<UISeasonProgressBar> seasonProgressBar;
    Engine::Ref<UISeasonDoublerTimer> seasonDoublerTimer;
};

/// Where the season's bar shows in a level while a collected item flies into it. It stays empty until it is first
/// shown, and then holds the body that the current season's details name.
class UISeasonIngameContainer final : public UISeasonContainer<UISeasonIngameProgress> {
public:
    using UIItem::Show;
    void Show(bool instant) override;

    /// The world position that collected items fly to; none without a body.
    [[nodiscard]] std::optional<Vector3> GetAnimationTarget() const;
    /// A plain "x2" while a doubled item flies.
    void ShowDouble(bool state);
};

}  // namespace Vessa
