#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"
#include "progress/economy/SlotsPrize.h"

namespace Engine {
class AudioSource;
class LineRenderer;
class Material;
class Renderer;
}  // namespace Engine

namespace Vessa {

/// The slot machine's cabinet with its three wheels and its lights. It shows a given result: it puts the wheels a few
/// faces before it, spins them onto it, then dims all but the winning faces; meanwhile its LEDs, top light and
/// jackpot sign run their shows. What the result is, and what it pays, is decided elsewhere.
class SlotsBehaviour final : public Engine::Component {
public:
    using Prizes = std::array<SlotsPrize, 3>;
    static constexpr int wheelCount = 3;
    static constexpr float faceAngle = -45.0f;  // degrees from one face to the next

    void Describe(Engine::Fields& fields) override;

    /// Chooses the faces for a new result and stands the wheels a few faces before them; the same result keeps them.
    void SetPrize(const Prizes& newPrize);
    /// Turns each wheel forward onto its winning face, one after the other, then calls `OnSpinComplete`.
    void StartSpinAni();
    void SetAction(std::function<void()> onSpinComplete) { OnSpinComplete = std::move(onSpinComplete); }
    void ResetJackpotAni();
    /// Dims the cabinet, the LEDs and every face but the winners, 0..1; the top light goes out from one half.
    void SetDarken(float value);
    /// The intensity of the top light, 0..1.
    void SetTopLight(float value);
    void SetBlueOffset(float offset);
    void SetPinkOffset(float offset);
    void SetJackpotOffset(float offset);

    [[nodiscard]] static float GetYAngleForFace(int faceIndex) { return static_cast<float>(faceIndex) * faceAngle; }
    [[nodiscard]] const Prizes& Prize() const { return prize; }
    [[nodiscard]] int WinningFace(int wheel) const { return wheelFaceFinish[static_cast<std::size_t>(wheel)]; }
    [[nodiscard]] int StartFace(int wheel) const { return wheelFaceStart[static_cast<std::size_t>(wheel)]; }
    [[nodiscard]] float WheelAngle(int wheel) const { return wheelAngle[static_cast<std::size_t>(wheel)]; }
    [[nodiscard]] float Darken() const { return darken; }
    [[nodiscard]] bool IsSpinning() const { return aniSpin.IsActive(); }

    Engine::Ref<Engine::Renderer> cylinder1, cylinder2, cylinder3;
    /// Slot 0 the cabinet, 1 the top light's glow, 2 (if there is one) the scrolling jackpot sign.
    Engine::Ref<Engine::Renderer> body;
    Engine::Ref<Engine::Renderer> ledsBlue, ledsPink;
    Engine::Ref<Engine::LineRenderer> topLight;
    /// The face of each prize, by its value.
    std::vector<Engine::Asset<Engine::Material>> prizeMaterials;
    /// What each face of a wheel shows, face 0 first; every wheel has the same.
    std::vector<SlotsPrize> wheelPrizes;
    Engine::Ref<Engine::AudioSource> audioSourceSlots;
    Engine::Ref<Engine::AudioSource> audioSourceWheel1, audioSourceWheel2, audioSourceWheel3;
    std::function<void()> OnSpinComplete;

    float spinDuration = 1.666f;  // s of each wheel's turn
    float spinDelay = 0.333f;     // s between the wheels' starts, and after the last one stops
    Engine::Ease spinEase = Engine::Ease::InQuad;
    int spinRotations = 5;
    /// The top light's width at each intensity is this share of (intensity + 0.2) m, to suit the cabinet's size.
    float topLightWidthScale = 1.0f;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    [[nodiscard]] Engine::Asset<Engine::Material> GetMaterial(SlotsPrize value) const;
    [[nodiscard]] int GetFaceIndex(SlotsPrize value) const;
    [[nodiscard]] Engine::Ref<Engine::Renderer> Wheel(int wheel) const;
    [[nodiscard]] Engine::Ref<Engine::AudioSource> WheelSound(int wheel) const;
    void SetSpin(int wheel, float angle);
    void SetSpinFace(int wheel, int face) { SetSpin(wheel, GetYAngleForFace(face)); }
    void ApplyWheelTints(Engine::Renderer& wheel, int winningIndex, float tint);
    void StartLightsAni();
    void StartJackpotAni();
    void StopSpinAni() { aniSpin.Kill(); }
    void StopLightsAni();
    void SpinCompleted();

    Vector4 blueSTBase{1.0f, 1.0f, 0.0f, 0.0f};
    Vector4 pinkSTBase{1.0f, 1.0f, 0.0f, 0.0f};
    Vector4 jackpotSTBase{1.0f, 1.0f, 0.0f, 0.0f};
    bool hasJackpotSign = false;
    Prizes prize{SlotsPrize::Nothing, SlotsPrize::Nothing, SlotsPrize::Nothing};
    std::array<int, wheelCount> wheelFaceStart{-1, -1, -1};
    std::array<int, wheelCount> wheelFaceFinish{-1, -1, -1};
    std::array<float, wheelCount> wheelAngle{};
    float darken = 0.0f;
    float topLightValue = 0.0f;
    Engine::Tween aniBlueLights, aniPinkLights, aniJackpot, aniTopLight, aniSpin;
};

}  // namespace Vessa
