#pragma once

#include "ui/framework/UIItem.h"

class Star;

/// A row of stars, or of keys.
class StarsDisplay final : public Vessa::UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    /// The first `n` are shown whole and the rest greyed; `n` must not exceed the number of stars.
    void ShowStars(int n);
    /// The same, with `n` brought within the row.
    void SetNumberOfStars(int n) { ShowStars(std::clamp(n, 0, Count())); }
    /// 1.5 is one whole star and a half.
    void SetNumberOfStars(float n);
    /// Shows `from` stars, then pops in those up to `to`, `interval` seconds apart.
    void ShowAnimated(int from, int to, float duration, float interval);
    /// The first is number 1.
    [[nodiscard]] Star& GetStar(int starNumber) const;
    void SetActive(bool state) { Object().SetActive(state); }

private:
    [[nodiscard]] int Count() const { return static_cast<int>(starList.size()); }

    std::vector<Engine::Ref<Star>> starList;
};
