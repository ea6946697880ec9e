#pragma once

#include "ui/season/UISeasonWidgets.h"

// The road trip's widgets that levels use too: the van on its road to 30, the item doubler's badge, and the bar in a
// level that collected items fly into.

#include <optional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/assets/Assets.h"
#include "engine/core/Action.h"
#include "engine/core/DateTime.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace Engine

class TextTimer;

namespace Vessa {

/// The sprite of a road trip's sticker, trips counting from 1; none for a number that has no sticker.
Engine::Asset<Engine::Sprite> RoadTripSticker(const std::vector<Engine::Asset<Engine::Sprite>>& sprites, int roadTrip);

/// The trip's progress: a van on a curved road, with the trip's sticker at its end.
class UIRoadTripProgressBar final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetSticker(int roadTrip);
    void SetProgress(int value);
    /// Counts up from `from` to `to`, easing in, after `delay`.
    void SetProgress(int from, int to, float duration, float delay);
    void StopAni() { ani.Kill(); }

    [[nodiscard]] int Amount() const { return amount; }

    Engine::Ref<Engine::Text> progressLabel;
    Engine::Ref<Engine::Slider> progressSlider;
    float progressSliderMin = 0.0f;
    float progressSliderMax = 1.0f;
    Engine::Ref<Engine::RectTransform> progressVan;
    Engine::Ref<Engine::Image> progressVanImage;
    Engine::Ref<Engine::Image> stickerImage;
    std::vector<Engine::Asset<Engine::Sprite>> stickerSprites;
    /// Drawn upside down, and counting with its maximum: "12 / 30".
    bool flippedRoad = false;
    int amountMin = 0;
    int amountMax = 30;
    float yMin = 2.0f;
    float yMax = 188.0f;
    float yAngle = 22.0f;
    float angleMin = -11.0f;
    float angleMax = 11.0f;

private:
    void OnDisable() override { StopAni(); }
    void SetProgressSlider(int value);

    int amount = 0;
    Engine::Tween ani;
};

/// The trip's item doubler, which behaves as the season's does: its countdown, or a plain "x2" while a doubled item
/// flies.
class UIRoadTripDoublerTimer final : public UISeasonDoublerTimer {};

/// The time left in the trip, or a word of its own once it is over, as the season's badge shows it. Its templates
/// decide where it appears; nothing in the game shows it yet.
class UIRoadTripBadge final : public UISeasonBadge {};

/// The trip's bar in a level, which collected items fly into.
class UIRoadTripIngameProgress final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;

    void SetRewardsDetails(int roadTrip);
    void SetProgress(int amount);
    void SetProgress(int from, int to, float duration, float delay);
    [[nodiscard]] std::optional<Vector3> GetAnimationTarget() const;
    void ShowDouble(bool state);

    Engine::Ref<UIRoadTripProgressBar> progressBar;
    Engine::Ref<UIRoadTripDoublerTimer> doublerTimer;
    /// Where collected items land.
    Engine::Ref<Engine::RectTransform> collectAnimationTarget;
};

}  // namespace Vessa
