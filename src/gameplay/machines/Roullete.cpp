/*
 * Turns the wheel in physics steps while it is active, and lights single segments of it. The
 * segments share the wheel's one list of materials: each takes its slot's material in Start, makes
 * a lit copy, and from then on swaps the two through SetMaterial. ShowHighlight plays those swaps
 * as a timed blink.
 */
#include "gameplay/machines/Roullete.h"

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "foundation/math/ColorUtils.h"

namespace Vessa {

REGISTER_COMPONENT(Roullete);
REGISTER_COMPONENT(RoulleteCollider);

namespace {

// Each reset turns the wheel on by a whole number of degrees in this range, the last one left out.
constexpr int resetTurnFrom = 90;
constexpr int resetTurnTo = 270;
constexpr float litSaturation = 0.5f;
constexpr float litBrightness = 2.0f;

}  // namespace

Color LitColor(const Color& color) {
    const TelvaneX::ColorUtils::HSV hsv = TelvaneX::ColorUtils::ToHSV(color);
    // The brightness may pass 1: the lit segment glows.
    const Color hue = TelvaneX::ColorUtils::FromHSV(hsv.hue, hsv.saturation * litSaturation, 1.0f);
    // Brightness is multiplied in after the conversion, which is done at value 1. Pure red (1, 0,
    // 0) becomes (1, 0.5, 0.5) at half saturation, then (2, 1, 1).
    const float value = hsv.value * litBrightness;
    return {hue.r * value, hue.g * value, hue.b * value, 1.0f};
}

void Roullete::Describe(Engine::Fields& fields) {
    LevelPart::Describe(fields);
    fields("wheel", wheel)("wheelRenderer", wheelRenderer)("rotateSpeed", rotateSpeed)("isActive", isActive);
}

const Engine::Renderer::Materials& Roullete::sharedMaterials() {
    // The flag is set only once there is a renderer, so an early call returns an empty list and a
    // later one can still fill it.
    if (!haveMaterials && wheelRenderer) {
        haveMaterials = true;
        _sharedMaterials = wheelRenderer->OwnMaterials();
        wheelRenderer->SetSharedMaterials(_sharedMaterials);
    }
    return _sharedMaterials;
}

void Roullete::SetMaterial(int materialIndex, Engine::Asset<Engine::Material> material) {
    // Fills the list first; while it is empty, every index fails the range check below.
    sharedMaterials();
    if (materialIndex < 0 || materialIndex >= std::ssize(_sharedMaterials)) return;
    _sharedMaterials[static_cast<std::size_t>(materialIndex)] = std::move(material);
    if (wheelRenderer) wheelRenderer->SetSharedMaterials(_sharedMaterials);
}

void Roullete::FixedUpdate() {
    // At 45 degrees a second, a physics step of 0.02 s turns the wheel by 0.9 degrees.
    if (!isActive || !wheel) return;
    const Quaternion turned =
        wheel->Rotation() * Math::AngleAxis(StepDegrees(Engine::Time::FixedDeltaTime()), Math::up);
    // A body turned by physics carries what it touches; without one the wheel is only turned.
    if (const Engine::Ref<Engine::Rigidbody> body = wheel->Object().GetComponent<Engine::Rigidbody>()) {
        body->MoveRotation(turned);
    } else {
        wheel->SetRotation(turned);
    }
}

void Roullete::OnLevelReset() {
    isActive = false;
    if (!wheel) return;
    // On from where it stands, so that every reset leaves it at a new angle.
    const auto degrees = static_cast<float>(Engine::Random::Range(resetTurnFrom, resetTurnTo));
    // The turn is 90 to 269 degrees, never a full circle: a wheel standing at 30 with a draw of
    // 200 ends at 230.
    wheel->SetLocalRotation(wheel->LocalRotation() * Math::AngleAxis(degrees, Math::up));
    if (const Engine::Ref<Engine::Rigidbody> body = wheel->Object().GetComponent<Engine::Rigidbody>())
        body->MoveRotation(wheel->Rotation());
}

void RoulleteCollider::Describe(Engine::Fields& fields) {
    fields("value", value)("snapPoint", snapPoint)("roullete", roullete)("label", label)("materialIndex",
                                                                                         materialIndex);
}

void RoulleteCollider::Start() {
    // ShowHighlight calls this too. A second run would prefix the material names again and could
    // record a label that is already enlarged.
    if (std::exchange(setUp, true)) return;
    Engine::Transform& own = GetTransform();
    if (!snapPoint && own.ChildCount() > 0) snapPoint = &own.Child(0);
    // The search for the wheel begins two levels up, at the grandparent.
    if (!roullete && own.Parent() && own.Parent()->Parent())
        roullete = own.Parent()->Parent()->Object().GetComponentInParent<Roullete>();
    if (label) labelScale = label->LocalScale();
    if (materialIndex >= 0 && roullete) {
        const auto& materials = roullete->sharedMaterials();
        if (materialIndex < std::ssize(materials) && materials[static_cast<std::size_t>(materialIndex)]) {
            materialOff = materials[static_cast<std::size_t>(materialIndex)];
            // Copied before the renaming, so each name gets just one prefix.
            materialOn = materialOff->Copy();
            materialOff->name = "off - " + materialOff->name;
            materialOn->name = "on - " + materialOn->name;
            colorOff = materialOn->MainColor();
            colorOn = LitColor(colorOff);
            materialOn->SetMainColor(colorOn);
        }
    }
    // Every segment starts dark, including one without a material.
    SetOn(false);
}

void RoulleteCollider::ShowHighlight() {
    // A win may come before the engine has called Start, and the blink needs the materials and
    // label size recorded there.
    Start();
    StopHighlight();
    SetLabelScale(1.0f);
    // In the game's time: as the game slows to a standstill, so does the blink.
    highlightSeq.Start(*this).ScaledTime();
    for (int change = 0; change < blinkChanges; ++change) {
        const bool on = change % 2 == 0;
        // Changes fall at 0, 0.15, 0.3, 0.45, 0.6 and 0.75 s; the even ones light the segment, so
        // the sixth leaves it dark.
        highlightSeq.At(static_cast<float>(change) * blinkStep).Call([this, on] { SetOn(on); });
    }
    // A rest after the last change, with the segment dark.
    highlightSeq.At(static_cast<float>(blinkChanges) * blinkStep).Wait(blinkStep);
    if (label) {
        // Placed at 0, so the label bounces alongside the first half of the blink.
        highlightSeq.At(0.0f).Progress(labelBounce, Engine::Ease::OutBounce,
                                       [this](float t) { SetLabelScale(Math::LerpUnclamped(1.0f, labelGrowth, t)); });
    }
}

void RoulleteCollider::StopHighlight() {
    highlightSeq.Kill();
}

void RoulleteCollider::SetOn(bool state) {
    // Recorded before the checks, so IsOn follows the blink even for a segment that has no
    // material to swap.
    isOn = state;
    if (materialIndex < 0 || !roullete || !materialOn) return;
    roullete->SetMaterial(materialIndex, state ? materialOn : materialOff);
}

void RoulleteCollider::SetLabelScale(float scale) {
    // Scales from the recorded size, not the current one, so repeated wins do not add up.
    if (label) label->SetLocalScale(labelScale * scale);
}

}  // namespace Vessa
