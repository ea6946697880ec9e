#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/core/Action.h"
#include "foundation/game/VessaSphereModels.h"
#include "ui/framework/UIWindow.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

class LoadingDotsText;

/// Before a race, the opponents "load" one by one: their pictures come in over two to four seconds, each telling
/// its owner that that opponent is ready, then "OPPONENTS READY" and the owner's cue to start. It decides nothing.
class ScreenRacesStart final : public UIWindow {
public:
    static constexpr float loadingMin = 2.0f;  // s for all the pictures
    static constexpr float loadingMax = 4.0f;
    static constexpr float leadInMin = 0.4f;  // s before the first
    static constexpr float leadInMax = 0.7f;
    static constexpr float readyHold = 0.2f;  // s between "OPPONENTS READY" and the cue

    void Describe(Engine::Fields& fields) override;
    void Init() override;
    using UIWindow::Show;
    void Show(bool instant) override;

    void StopShowSequence();
    /// Picture i shows ball model i; the names are not shown.
    void SetDetails(const std::vector<std::string>& opponentsNames, const std::vector<VessaSphereModels>& spheres);
    void SetPlayerSphere(VessaSphereModels sphere);
    void SetActions(Engine::Action<> onFinished, Engine::Action<int> onOpponentReady);
    /// Shows the pictures whose turn has come at that point of the eased loading, 0 to 1, and tells of each once.
    void ShowUpTo(float value);

    [[nodiscard]] int ReadyCount() const;
    [[nodiscard]] float Interval() const { return opponentShowInterval; }

private:
    void OnDisable() override;
    /// The status line, and its dots while the opponents are loading.
    void SetStatus(std::string_view status, bool loading);
    void RebuildLayouts();

    Engine::Action<> onFinished;
    Engine::Action<int> onOpponentReady;
    Engine::Ref<Engine::Image> userBall;
    Engine::Ref<Engine::Text> opponentsStatusLabel;
    Engine::Ref<LoadingDotsText> opponentsStatusDots;
    Engine::Ref<Engine::RectTransform> opponentsList;
    std::vector<Engine::Ref<Engine::Image>> oppsBalls;
    std::vector<bool> oppsReady;
    Engine::Tween showSequence;
    float screenLoadingDuration = loadingMin;
    float opponentShowInterval = 0.0f;
};

}  // namespace Vessa
