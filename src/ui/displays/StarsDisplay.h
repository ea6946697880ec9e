#pragma once

#include "ui/framework/UIItem.h"

class Star;

/// A row of stars, or of keys.
class StarsDisplay final : public Vessa::UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    void SetNumberOfStars(int n);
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
