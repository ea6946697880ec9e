#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "ui/framework/UIItem.h"

class CheckmarkMask;

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

/// The airtime goal's bar: the air time banked so far, the running jump's on top of it and its length in seconds,
/// and a check mark once the goal is reached.
class InGameDisplayAirtime final : public UIItem {
public:
    /// "+1<size=28%>.25</size>": whole seconds and hundredths, rounded to the hundredth before they are split, so that
    /// 0.996 s reads 1.00 and never 0.100.
    [[nodiscard]] static std::string FormatAirtime(float seconds);

    void Describe(Engine::Fields& fields) override;
    void Begin(float maxAirtime);
    void SetTotalAirtime(float seconds) { totalAirtime = seconds; }
    void SetCurrentAirtime(float seconds) { currentAirtime = seconds; }
    void StopAniCheck() { aniCheck.Kill(); }

    [[nodiscard]] float ProgressCurrent() const { return progressCurrent; }
    [[nodiscard]] float ProgressTemporary() const { return progressTemporary; }
    [[nodiscard]] bool MaxReached() const { return maxReached; }

private:
    void OnDisable() override {}
    void LateUpdate() override;
    void SetParts(bool title, bool inProgress, bool done);

    Engine::Ref<Engine::Image> imageProgressGood;
    Engine::Ref<Engine::Image> imageProgressNew;
    Engine::Ref<Engine::RectTransform> containerTitle;
    Engine::Ref<Engine::RectTransform> containerInProgress;
    Engine::Ref<Engine::RectTransform> containerDone;
    Engine::Ref<Engine::Text> inProgressLabel;
    Engine::Ref<::CheckmarkMask> checkmark;
    float maxAirtime = 1.0f;
    float totalAirtime = 0.0f;
    float currentAirtime = 0.0f;
    float progressCurrent = 0.0f;
    float progressTemporary = 0.0f;
    bool maxReached = false;
    bool active = false;
    float target = 0.0f;
    Engine::Tween aniCheck;
};

}  // namespace Vessa
