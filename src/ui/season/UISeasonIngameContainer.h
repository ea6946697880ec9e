#pragma once

#include <optional>

#include "ui/framework/UIItem.h"

namespace Vessa {

class UISeasonDoublerTimer;
class UISeasonProgressBar;

/// The body of the season's bar in a level, from the season's own template.
class UISeasonIngameProgress final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<UISeasonProgressBar> seasonProgressBar;
    Engine::Ref<UISeasonDoublerTimer> seasonDoublerTimer;
};

/// Where the season's bar shows in a level while a collected item flies into it. It stays empty until it is first
/// shown, and then holds the body that the current season's details name.
class UISeasonIngameContainer final : public UIItem {
public:
    using UIItem::Show;
    void Show(bool instant) override;

    void SetCompletedMilestones(int completed);
    void SetProgress(int amount);
    void SetProgress(int from, int to, float duration, float delay);
    /// The world position that collected items fly to; none without a body.
    [[nodiscard]] std::optional<Vector3> GetAnimationTarget() const;
    /// A plain "x2" while a doubled item flies.
    void ShowDouble(bool state);

    [[nodiscard]] Engine::Ref<UISeasonIngameProgress> Body() const { return body; }

private:
    Engine::Ref<UISeasonIngameProgress> body;
};

}  // namespace Vessa
