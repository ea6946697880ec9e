#pragma once

#include <string_view>

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

namespace Engine {
class RectTransform;
class Text;
}  // namespace Engine

namespace Vessa {

/// The goal-ball score over the match: both names and goals, a mark at a side's third goal and a banner that swells
/// over the pitch when someone scores.
class ScreenPVPIngame final : public UIItem {
public:
    static constexpr int goalsToWin = 3;
    /// The banner swells from this scale to full size while its eased value climbs to one half.
    static constexpr float bannerStartScale = 0.2f;
    static constexpr float bannerSwell = 0.5f;  // s
    static constexpr float bannerHold = 1.0f;   // s

    /// The banner's scale at that point of its eased value.
    [[nodiscard]] static float BannerScale(float value);

    void Describe(Engine::Fields& fields) override;
    using UIItem::Show;
    void Show(bool instant) override;
    void Hide(bool instant) override;

    void SetDetails(std::string_view player1Name, std::string_view player2Name);
    void SetScore(int score1, int score2);
    void ShowScored(std::string_view playerName);

private:
    Engine::Ref<Engine::Text> player1Label;
    Engine::Ref<Engine::Text> player2Label;
    Engine::Ref<Engine::Text> player1Score;
    Engine::Ref<Engine::Text> player2Score;
    Engine::Ref<Engine::Text> player1Win;
    Engine::Ref<Engine::Text> player2Win;
    Engine::Ref<Engine::Text> infoLabel;
    Engine::Tween tweenScored;
};

}  // namespace Vessa
