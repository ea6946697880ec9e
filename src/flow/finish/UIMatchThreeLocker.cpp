/*
 * Runs one locker through its closed, opening and open states. Awake records the resting pose of
 * the two doors and the bar in parts. SetUnlocked then either shows the end state at once or plays
 * a timeline that turns the bar, lights the lamp, calls Explode and swells the item. After the
 * burst, Update puts away parts that have fallen far enough, and OnDisable puts the recorded poses
 * back and locks the locker for its next use. The idle pulse and the opening share one tween, so
 * StopAni ends whichever is running.
 */
#include "flow/finish/UIMatchThreeLocker.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "flow/finish/UIMatchThreeItem.h"
#include "foundation/device/HapticFeedback.h"

namespace Vessa {

REGISTER_COMPONENT(UIMatchThreeLocker);

namespace {
using Haptic = HapticFeedback::HapticFeedbackType;
constexpr float flingStrength = 100.0f;
}  // namespace

void UIMatchThreeLocker::Describe(Engine::Fields& fields) {
    fields("doorL", doorL)("doorR", doorR)("middle", middle)("itemLocation", itemLocation);
    fields("soundKey", soundKey)("soundPop", soundPop)("audioSource", audioSource)("led", led);
    fields("ledColorOff", ledColorOff)("ledColorOn", ledColorOn);
}

void UIMatchThreeLocker::Awake() {
    // The order here, left door, right door, bar, is the order of the pushes in Explode, which
    // pairs the two by index.
    const std::array objects{doorL, doorR, middle};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        Part& part = parts[i];
        part.object = objects[i];
        if (!part.object) continue;
        // The resting pose has to be read before anything moves the part, since OnDisable restores
        // exactly these values.
        const Engine::Transform& transform = part.object->GetTransform();
        part.position = transform.LocalPosition();
        part.rotation = transform.LocalRotation();
        part.scale = transform.LocalScale();
        part.body = part.object->GetComponent<Engine::Rigidbody>();
    }
    ShowClosedOrOpen();
    // The light's model is white: it wears the off colour from the first visit on, as after every close.
    SetLight(false);
}

void UIMatchThreeLocker::SetActiveItem(Engine::Ref<UIMatchThreeItem> item) {
    activeItem = item;
    if (!item || !itemLocation) return;
    Engine::Transform& transform = item->GetTransform();
    transform.SetParent(itemLocation, false);
    transform.SetLocalPosition(Math::zero);
    transform.SetLocalRotation(Math::identity);
    transform.SetLocalScale(1.0f);
    // An item handed to a closed locker stays hidden until Explode or an instant opening shows it.
    item->Object().SetActive(isUnlocked);
}

void UIMatchThreeLocker::StopAni() {
    ani.Kill();
    // A pulse may be cut off anywhere between 1 and 1.2, so the scale is put back by hand.
    GetTransform().SetLocalScale(1.0f);
}

void UIMatchThreeLocker::StartIdle() {
    StopAni();
    ani.Start(*this).Scale(*this, 1.2f, 0.1f, Engine::Ease::InQuad).Scale(*this, 1.0f, 0.3f, Engine::Ease::OutQuad);
}

void UIMatchThreeLocker::SetLight(bool on) {
    if (led) led->OwnMaterial()->SetColor("_Color", on ? ledColorOn : ledColorOff);
}

// Shows the state without motion: closed means doors and bar visible and item hidden, open the
// reverse. Bodies are made kinematic and colliders switched off either way, so nothing falls until
// Explode lets it go.
void UIMatchThreeLocker::ShowClosedOrOpen() {
    for (const Part& part : parts) {
        if (!part.object) continue;
        part.object->SetActive(!isUnlocked);
        if (part.body) part.body->SetKinematic(true);
        if (const auto collider = part.object->GetComponent<Engine::Collider>()) collider->SetEnabled(false);
    }
    if (activeItem) activeItem->Object().SetActive(isUnlocked);
}

void UIMatchThreeLocker::SetUnlocked(bool state, bool animated) {
    // A repeated call with the same state must not restart the opening or cut off an idle pulse.
    if (isUnlocked == state) return;
    isUnlocked = state;
    StopAni();
    // Closing has no animation: with state false the animated flag makes no difference.
    if (!animated || !state) {
        // A locker opened in an earlier visit wears its light on, as one opened now does.
        ShowClosedOrOpen();
        SetLight(state);
        return;
    }
    HapticFeedback::Trigger(Haptic::ImpactLight);
    if (audioSource) {
        audioSource->pitch = 0.9f + 0.2f * random.Value();
        audioSource->PlayOneShot(soundKey);
    }
    // The item stays hidden while the bar turns; Explode brings it out.
    if (activeItem) activeItem->Object().SetActive(false);
    ani.Start(*this);
    // With a bar, the light comes on at 0.3 s, the burst at 0.4 s, and the swelling runs from 0.8
    // to 1.2 s. Without one, all of it comes 0.3 s sooner.
    if (middle) ani.Rotate(middle->GetTransform(), {0.0f, 0.0f, -90.0f}, 0.3f, Engine::Ease::InSine);
    ani.Call([this] { SetLight(true); })
        .Wait(0.1f)
        .Call([this] { Explode(); })
        .Wait(0.4f)
        .Progress(0.4f, Engine::Ease::Linear, [this](float t) {
            if (!activeItem) return;
            // Swells to twice its size and settles, coming forward as it grows.
            const float scale = t < 0.75f ? 1.0f + Engine::Eased(Engine::Ease::OutSine, t / 0.75f)
                                          : 2.0f - Engine::Eased(Engine::Ease::InSine, (t - 0.75f) / 0.25f);
            activeItem->GetTransform().SetLocalScale(scale);
            activeItem->GetTransform().SetLocalPosition((1.0f - scale) * Math::forward);
        });
}

void UIMatchThreeLocker::Explode() {
    if (audioSource) {
        audioSource->pitch = 0.8f + 0.4f * random.Value();
        audioSource->PlayOneShot(soundPop);
    }
    HapticFeedback::Trigger(Haptic::ImpactHeavy);
    if (activeItem) activeItem->Object().SetActive(true);
    // Each call draws a new factor between 0.5 and 1.5, so no two components of a push are tied to
    // each other.
    const auto f = [this] { return random.Range(0.5f, 1.5f); };
    const std::array<std::pair<Vector3, Vector3>, 3> pushes{{
        {{f(), 0.2f * f(), f()}, {0.0f, 0.2f * f(), -f()}},
        {{-f(), 0.2f * f(), f()}, {0.0f, 0.2f * f() * f(), f()}},
        {{0.0f, 0.2f * f(), f()}, {0.0f, 0.2f * f(), random.Range(-2.0f, 2.0f)}},
    }};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const Part& part = parts[i];
        if (!part.object || !part.body) continue;
        // The body must leave its kinematic state before the pushes below, as a kinematic body
        // does not respond to forces.
        if (const auto collider = part.object->GetComponent<Engine::Collider>()) collider->SetEnabled(true);
        part.body->SetKinematic(false);
        const Engine::Transform& transform = part.object->GetTransform();
        // Towards the player, who looks along +z at the cabinet: the doors fly out at -z.
        Vector3 force = transform.TransformDirection(pushes[i].first) * flingStrength * f();
        force.z = -std::abs(force.z);
        part.body->AddForce(force, Engine::ForceMode::Acceleration);
        part.body->AddTorque(transform.TransformDirection(pushes[i].second) * flingStrength * f(),
                             Engine::ForceMode::Acceleration);
    }
}

void UIMatchThreeLocker::Update() {
    if (!isUnlocked) return;
    // For a locker at height 2 and the default depth of 15, parts are put away below -13.
    const float floor = GetTransform().Position().y - fallenBelow;
    for (const Part& part : parts) {
        // Kinematic parts are either not yet flung or already put away, so each flung part is
        // handled once.
        if (!part.object || !part.body || part.body->IsKinematic()) continue;
        if (part.object->GetTransform().Position().y >= floor) continue;
        part.body->SetKinematic(true);
        part.object->SetActive(false);
    }
}

void UIMatchThreeLocker::OnDisable() {
    StopAni();
    for (const Part& part : parts) {
        if (!part.object) continue;
        if (part.body) part.body->SetKinematic(true);
        if (const auto collider = part.object->GetComponent<Engine::Collider>()) collider->SetEnabled(false);
        Engine::Transform& transform = part.object->GetTransform();
        transform.SetLocalPosition(part.position);
        transform.SetLocalRotation(part.rotation);
        transform.SetLocalScale(part.scale);
        part.object->SetActive(true);
    }
    SetLight(false);
    // Without this reset, the next SetUnlocked(true) would return early and the locker would stay
    // shut.
    isUnlocked = false;
}

}  // namespace Vessa
