#pragma once

#include <string_view>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Color.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Slider;
class Sprite;
class Text;
}  // namespace Engine

namespace Vessa {

/// The race's bar: the player's progress, and a marker with each opponent's ball sliding along the track above it.
class LevelProgressDisplayRaces final : public UIItem {
public:
    void Describe(Engine::Fields& fields) override;
    void Init() override;

    void SetLabel(std::string_view label, Color color);
    void ResetProgress();
    void SetProgress(float value) { progress = value; }
    /// An opponent that has no marker is ignored.
    void SetOpponentProgress(int index, float value, bool instant);
    void HideSpheres();
    void ShowOpponent(int index, std::string_view sphereSprite);
    void ShowOpponent(int index, Engine::Asset<Engine::Sprite> sphereSprite);
    void ShowPlayerSphere(std::string_view sphereSprite);
    void ShowPlayerSphere(Engine::Asset<Engine::Sprite> sphereSprite);
    [[nodiscard]] Vector2 OpponentTarget(int index) const { return opponentsPositions.at(index); }

    float progress = 0.0f;

private:
    void Update() override;
    [[nodiscard]] bool IsMarker(int index) const {
        return index >= 0 && index < static_cast<int>(opponentsPositions.size());
    }

    Engine::Ref<Engine::Slider> slider;
    Engine::Ref<Engine::Text> text;
    Engine::Ref<Engine::Image> playerSphere;
    Engine::Ref<Engine::RectTransform> opponentsParent;
    std::vector<Engine::Ref<Engine::RectTransform>> opponents;
    std::vector<Vector2> opponentsPositions;
};

}  // namespace Vessa
