/*
 * Drives the look of a slot machine: three prize wheels, LEDs, a top light and a jackpot sign.
 * SetPrize picks the faces on which the wheels start and finish, and StartSpinAni turns them from
 * one to the other, so the prize has to be set first. After the spin the completion callback runs
 * and the cabinet dims around the winning faces. The light loops start on enabling, and disabling
 * stops them along with the spin.
 */
#include "gameplay/machines/SlotsBehaviour.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Enum.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Renderer.h"
#include "foundation/math/ColorUtils.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {

REGISTER_COMPONENT(SlotsBehaviour);

namespace {

constexpr std::string_view tiling = "_MainTex_ST";
constexpr std::string_view colour = "_Color";  // the same as "_BaseColor"
constexpr int minLead = 3;                     // faces before the winning one that a wheel starts on
constexpr int maxLead = 6;                     // excluded
constexpr float darkenSeconds = 0.5f;
constexpr float topLightOutFrom = 0.5f;  // of the dimming
/// The dimming takes 0.5 for the cabinet's own colour; our cabinet material shows its own colour at 1.
constexpr float cabinetGain = 2.0f;

Color Grey(float value) {
    return {value, value, value, 1.0f};
}

/// The texture's offset written into the tiling that the material had at the start.
Vector4 Offset(const Vector4& base, float x, float y) {
    return {base.x, base.y, x, y};
}

}  // namespace

void SlotsBehaviour::Describe(Engine::Fields& fields) {
    fields("cylinder1", cylinder1)("cylinder2", cylinder2)("cylinder3", cylinder3)("body", body);
    fields("ledsBlue", ledsBlue)("ledsPink", ledsPink)("topLight", topLight);
    fields("prizeMaterials", prizeMaterials)("wheelPrizes", wheelPrizes);
    fields("audioSourceSlots", audioSourceSlots)("audioSourceWheel1", audioSourceWheel1);
    fields("audioSourceWheel2", audioSourceWheel2)("audioSourceWheel3", audioSourceWheel3);
    fields("spinDuration", spinDuration)("spinDelay", spinDelay)("spinEase", spinEase)("spinRotations", spinRotations);
    fields("topLightWidthScale", topLightWidthScale);
}

void SlotsBehaviour::Awake() {
    const auto baseTiling = [](const Engine::Ref<Engine::Renderer>& renderer, int slot, Vector4& into) {
        if (!renderer) return false;
        const Engine::Asset<Engine::Material> material = renderer->SharedMaterial(slot);
        if (!material) return false;
        // A material without this property still counts as found; `into` then keeps the value it
        // had.
        if (material->HasProperty(tiling)) into = material->GetVector(tiling);
        return true;
    };
    baseTiling(ledsBlue, 0, blueSTBase);
    baseTiling(ledsPink, 0, pinkSTBase);
    // SetJackpotOffset relies on this flag alone before it uses `body`, so it must stay false when
    // there is no body or no third material.
    hasJackpotSign = body && body->SharedMaterials().size() > 2 && baseTiling(body, 2, jackpotSTBase);

    // Every wheel wears the shared face materials, so no machine copies one.
    std::vector<Engine::Asset<Engine::Material>> faces;
    faces.reserve(wheelPrizes.size());
    // Face and material slot share one index: slot 2 shows `wheelPrizes[2]`. The tinting of the
    // winning face depends on this.
    for (const SlotsPrize face : wheelPrizes) faces.push_back(GetMaterial(face));
    for (int wheel = 0; wheel < wheelCount; ++wheel) {
        if (const auto renderer = Wheel(wheel)) renderer->SetSharedMaterials(faces);
    }
}

void SlotsBehaviour::OnEnable() {
    StartLightsAni();
    StartJackpotAni();
}

void SlotsBehaviour::OnDisable() {
    StopLightsAni();
    aniJackpot.Kill();
    StopSpinAni();
}

Engine::Asset<Engine::Material> SlotsBehaviour::GetMaterial(SlotsPrize value) const {
    // The prize's numeric value is its index in `prizeMaterials`, so the list must follow the
    // order of the enum. A value outside it is logged and gets the first material, or an empty one
    // if the list is empty.
    const auto index = static_cast<std::size_t>(value);
    if (index < prizeMaterials.size()) return prizeMaterials[index];
    Engine::Log::Error("Material not found for prize: {}", Engine::EnumName(value));
    return prizeMaterials.empty() ? Engine::Asset<Engine::Material>() : prizeMaterials.front();
}

int SlotsBehaviour::GetFaceIndex(SlotsPrize value) const {
    std::vector<int> faces;
    for (std::size_t face = 0; face < wheelPrizes.size(); ++face) {
        if (wheelPrizes[face] == value) faces.push_back(static_cast<int>(face));
    }
    if (faces.empty()) return -1;
    // A prize may be on several faces, and one is drawn at random. If faces 0 and 2 show it, the
    // draw is 0 or 1 and returns face 0 or 2.
    return faces[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(faces.size())))];
}

Engine::Ref<Engine::Renderer> SlotsBehaviour::Wheel(int wheel) const {
    // The index is not checked: it must be 0, 1 or 2.
    return std::array{cylinder1, cylinder2, cylinder3}[static_cast<std::size_t>(wheel)];
}

Engine::Ref<Engine::AudioSource> SlotsBehaviour::WheelSound(int wheel) const {
    return std::array{audioSourceWheel1, audioSourceWheel2, audioSourceWheel3}[static_cast<std::size_t>(wheel)];
}

void SlotsBehaviour::SetPrize(const Prizes& newPrize) {
    // Setting the prize already held changes nothing, neither the faces and angles nor the
    // dimming.
    if (newPrize == prize) return;
    prize = newPrize;
    // At least 1, so that the modulo below never divides by zero when there are no faces.
    const int faces = std::max(1, static_cast<int>(wheelPrizes.size()));
    for (int wheel = 0; wheel < wheelCount; ++wheel) {
        const auto i = static_cast<std::size_t>(wheel);
        wheelFaceFinish[i] = GetFaceIndex(prize[i]);
    }
    for (int wheel = 0; wheel < wheelCount; ++wheel) {
        const auto i = static_cast<std::size_t>(wheel);
        // The lead is 3, 4 or 5 faces. With 8 faces, a finish on 6 and a lead of 4, the wheel
        // starts on face 2.
        const int lead = Engine::Random::Range(minLead, maxLead);
        // A prize that no face shows stands at -1, where the last face is; the modulo keeps it there.
        wheelFaceStart[i] = ((wheelFaceFinish[i] + lead) % faces + faces) % faces;
        SetSpinFace(wheel, wheelFaceStart[i]);
    }
    // Comes after the finishing faces are known, since the tints it writes depend on them.
    SetDarken(0.0f);
    StartJackpotAni();
}

void SlotsBehaviour::SetSpin(int wheel, float angle) {
    wheelAngle[static_cast<std::size_t>(wheel)] = angle;
    if (const auto renderer = Wheel(wheel)) renderer->GetTransform().SetLocalEulerAngles({0.0f, 90.0f, angle});
}

void SlotsBehaviour::StartSpinAni() {
    StopSpinAni();
    // Back to the starting faces, so the same prize can be spun again.
    for (int wheel = 0; wheel < wheelCount; ++wheel)
        SetSpinFace(wheel, wheelFaceStart[static_cast<std::size_t>(wheel)]);
    aniSpin.Start(*this);
    float lastEnd = 0.0f;
    for (int wheel = 0; wheel < wheelCount; ++wheel) {
        const auto i = static_cast<std::size_t>(wheel);
        const float from = GetYAngleForFace(wheelFaceStart[i]);
        // Whole turns add distance without changing the face: 3 rotations add 1080 degrees.
        const float to = GetYAngleForFace(wheelFaceFinish[i]) + 360.0f * static_cast<float>(spinRotations);
        // The wheels start one after another. With a delay of 0.5 s and a duration of 2 s they
        // start at 0, 0.5 and 1 s and stop at 2, 2.5 and 3 s; completion and dimming follow at 3.5
        // s.
        const float start = spinDelay * static_cast<float>(wheel);
        lastEnd = std::max(lastEnd, start + spinDuration);
        const Engine::Ref<Engine::AudioSource> sound = WheelSound(wheel);
        aniSpin.At(start).Call([sound] { UIPublicEvents::FireOnSlotsSpinStart(sound.Get()); });
        aniSpin.At(start).Value(from, to, spinDuration, spinEase,
                                [this, wheel](float angle) { SetSpin(wheel, angle); });
        aniSpin.At(start + spinDuration).Call([sound] { UIPublicEvents::FireOnSlotsSpinFinish(sound.Get()); });
    }
    aniSpin.At(lastEnd + spinDelay).Call([this] { SpinCompleted(); });
    aniSpin.At(lastEnd + spinDelay).Value(0.0f, 1.0f, darkenSeconds, Engine::Ease::OutSine, [this](float value) {
        SetDarken(value);
    });
}

void SlotsBehaviour::SpinCompleted() {
    if (OnSpinComplete) OnSpinComplete();
}

void SlotsBehaviour::SetDarken(float value) {
    darken = value;
    // From 0 to 1 the cabinet goes from 1 to 0.4, the LEDs from 1 to 0 and the losing faces from 1
    // to 0.2. Halfway they stand at 0.7, 0.5 and 0.6, and the top light goes out.
    const float v = Math::Clamp01(value);
    // Each of these writes only its own colour, so the LEDs keep their scrolling while they dim.
    if (body) body->Overrides(0).SetColor(colour, Grey((0.5f - 0.3f * v) * cabinetGain));
    for (const auto& leds : {ledsBlue, ledsPink}) {
        if (leds) leds->Overrides().SetColor(colour, Grey(1.0f - v));
    }
    for (int wheel = 0; wheel < wheelCount; ++wheel) {
        if (const auto renderer = Wheel(wheel))
            ApplyWheelTints(*renderer, wheelFaceFinish[static_cast<std::size_t>(wheel)], 1.0f - 0.8f * v);
    }
    if (topLight) topLight->Object().SetActive(value < topLightOutFrom);
    // Writes the last blink value again, because the lamp's colour also depends on `darken`, which
    // has just changed.
    SetTopLight(topLightValue);
}

void SlotsBehaviour::ApplyWheelTints(Engine::Renderer& wheel, int winningIndex, float tint) {
    const int slots = static_cast<int>(wheel.SharedMaterials().size());
    for (int slot = 0; slot < slots; ++slot) {
        // A winning index of -1 matches no slot, so a wheel without the prize is dimmed all over.
        wheel.Overrides(slot).SetColor(colour, slot == winningIndex ? Color::white : Grey(tint));
    }
}

void SlotsBehaviour::SetTopLight(float value) {
    topLightValue = value;
    const float v = Math::Clamp01(value);
    if (topLight) {
        // The beam never closes fully: its width runs from 0.2 to 1.2 times the scale.
        topLight->startWidth = (v + 0.2f) * topLightWidthScale;
        topLight->endWidth = topLight->startWidth;
    }
    if (!body || body->SharedMaterials().size() < 2) return;
    static const Color dim = TelvaneX::ColorUtils::FromHex("760000");
    static const Color lit = TelvaneX::ColorUtils::FromHex("FF1C1C");
    // The blink goes on calling this while the cabinet is dark; the test keeps the lamp at its dim
    // colour then.
    body->Overrides(1).SetColor(colour, darken < topLightOutFrom ? Math::Lerp(dim, lit, v) : dim);
}

void SlotsBehaviour::SetBlueOffset(float offset) {
    if (ledsBlue) ledsBlue->Overrides().SetVector(tiling, Offset(blueSTBase, 0.0f, offset));
}

void SlotsBehaviour::SetPinkOffset(float offset) {
    if (ledsPink) ledsPink->Overrides().SetVector(tiling, Offset(pinkSTBase, 0.0f, offset));
}

void SlotsBehaviour::SetJackpotOffset(float offset) {
    // Only the horizontal offset moves; the vertical one stays as the material had it.
    if (hasJackpotSign) body->Overrides(2).SetVector(tiling, Offset(jackpotSTBase, offset, jackpotSTBase.w));
}

void SlotsBehaviour::StartLightsAni() {
    using Engine::Ease;
    constexpr int blinks = 5;
    constexpr float blink = 0.3f;  // s on each side of a blink
    aniBlueLights.Start(*this);
    for (int i = 0; i < blinks; ++i) {
        // Five blinks of 0.6 s take 3 s, and the scroll after them 1 s, so the blue pattern
        // repeats every 4 s.
        aniBlueLights.Wait(blink).Call([this] { SetBlueOffset(0.5f); }).Wait(blink).Call([this] {
            SetBlueOffset(0.0f);
        });
    }
    // Ends on a whole number, which on a repeating texture looks the same as 0, so the loop joins
    // without a jump.
    aniBlueLights.Value(0.0f, -5.0f, 1.0f, Ease::Linear, [this](float v) { SetBlueOffset(v); }).Loop();

    // Runs 7 s out and 7 s back, so it ends where it began.
    aniPinkLights.Start(*this)
        .Value(0.0f, -15.0f, 7.0f, Ease::InOutCubic, [this](float v) { SetPinkOffset(v); })
        .Value(-15.0f, 0.0f, 7.0f, Ease::InOutCubic, [this](float v) { SetPinkOffset(v); })
        .Loop();

    aniTopLight.Start(*this)
        .Value(0.0f, 1.0f, 0.3f, Ease::InCubic, [this](float v) { SetTopLight(v); })
        .Value(1.0f, 0.0f, 0.3f, Ease::OutCubic, [this](float v) { SetTopLight(v); })
        .Loop();
}

void SlotsBehaviour::StopLightsAni() {
    aniBlueLights.Kill();
    aniPinkLights.Kill();
    aniTopLight.Kill();
}

void SlotsBehaviour::StartJackpotAni() {
    // SetPrize may be called while the visual is switched off; OnEnable starts the loop later.
    if (!IsActiveAndEnabled()) return;
    aniJackpot.Start(*this)
        .Value(0.0f, 1.0f, 3.0f, Engine::Ease::Linear, [this](float v) { SetJackpotOffset(v); })
        .Loop();
}

void SlotsBehaviour::ResetJackpotAni() {
    // Stopped first, or the running loop would overwrite the zero offset.
    aniJackpot.Kill();
    SetJackpotOffset(0.0f);
}

}  // namespace Vessa
