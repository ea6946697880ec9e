/*
 * Shows a race as one eased slider for the player and a row of markers for the opponents. The
 * setters mostly store targets: progress for the slider, opponentsPositions for the markers, and
 * Update moves both towards them at one rate. Init must run first, because it sizes the targets
 * that the index checks rely on. Showing a ball and moving it are separate calls, so a marker can
 * be given a position while it is still hidden.
 */
#include "flow/run/LevelProgressDisplayRaces.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/core/Time.h"
#include "flow/run/DisplaySmoothing.h"
#include "flow/run/LevelProgressDisplay.h"

namespace Vessa {

REGISTER_COMPONENT(LevelProgressDisplayRaces);

void LevelProgressDisplayRaces::Describe(Engine::Fields& fields) {
    fields("slider", slider)("text", text)("playerSphere", playerSphere)("opponentsParent", opponentsParent);
    fields("opponents", opponents);
}

void LevelProgressDisplayRaces::Init() {
    UIItem::Init();
    // Positions are measured from the middle of the track, so its left end, where each opponent
    // starts, is minus half the width.
    const float start = opponentsParent ? -opponentsParent->Width() / 2.0f : 0.0f;
    const float height = opponents.empty() ? 0.0f : opponents.front()->AnchoredPosition().y;
    // One target for each marker, in the same order: IsMarker checks against this size and Update
    // uses it to index opponents, so the two lists must stay equally long.
    opponentsPositions.assign(opponents.size(), Vector2{start, height});
}

void LevelProgressDisplayRaces::SetLabel(std::string_view label, Color color) {
    if (!text) return;
    text->SetText(label);
    text->color = color;
}

void LevelProgressDisplayRaces::ResetProgress() {
    progress = 0.0f;
    slider->SetValue(0.0f, false);
}

void LevelProgressDisplayRaces::SetOpponentProgress(int index, float value, bool instant) {
    if (!IsMarker(index)) return;
    const float width = opponentsParent->Width();
    Engine::RectTransform& marker = *opponents[index];
    // Maps 0..1 onto the track from left to right, holding values outside that range at its ends:
    // on a track 400 wide, 0.25 gives -200 + 100 = -100.
    opponentsPositions[index] = {-width / 2.0f + std::clamp(value, 0.0f, 1.0f) * width, marker.AnchoredPosition().y};
    // The target is stored in either case; without this step the marker would still get there, but
    // by easing.
    if (instant) marker.SetAnchoredPosition(opponentsPositions[index]);
}

void LevelProgressDisplayRaces::HideSpheres() {
    for (const auto& marker : opponents) {
        // Only the shown positions are cleared. The targets stay, and Update goes on easing hidden
        // markers towards them.
        marker->SetAnchoredPosition({0.0f, 0.0f});
        marker->Object().SetActive(false);
    }
    if (playerSphere) playerSphere->Object().SetActive(false);
}

void LevelProgressDisplayRaces::ShowOpponent(int index, std::string_view sphereSprite) {
    ShowOpponent(index, Engine::Assets::Load<Engine::Sprite>(sphereSprite));
}

void LevelProgressDisplayRaces::ShowOpponent(int index, Engine::Asset<Engine::Sprite> sphereSprite) {
    if (!IsMarker(index)) return;
    Engine::RectTransform& marker = *opponents[index];
    marker.Object().SetActive(true);
    const Engine::Transform& transform = marker.GetTransform();
    // Child 0 is the backing and child 1 the ball's picture; a marker without both is switched on
    // and otherwise left as it is.
    if (transform.ChildCount() < 2) return;
    if (const auto ball = transform.Child(1).Object().GetComponent<Engine::Image>()) ball->sprite = sphereSprite;
    if (const auto back = transform.Child(0).Object().GetComponent<Engine::Image>()) {
        back->color = Color{0.5f, 0.5f, 0.5f, 1.0f};
    }
}

void LevelProgressDisplayRaces::ShowPlayerSphere(std::string_view sphereSprite) {
    ShowPlayerSphere(Engine::Assets::Load<Engine::Sprite>(sphereSprite));
}

void LevelProgressDisplayRaces::ShowPlayerSphere(Engine::Asset<Engine::Sprite> sphereSprite) {
    if (!playerSphere) return;
    playerSphere->Object().SetActive(true);
    playerSphere->sprite = std::move(sphereSprite);
}

void LevelProgressDisplayRaces::Update() {
    const float dt = Engine::Time::DeltaTime();
    constexpr float rate = LevelProgressDisplay::rate;
    slider->SetValue(SmoothTowards(slider->Value(), progress, rate, dt), false);
    // Hidden markers are moved too, so one that is shown later is already on its way or in place.
    for (std::size_t i = 0; i < opponentsPositions.size(); ++i) {
        Engine::RectTransform& marker = *opponents[i];
        const Vector2 at = marker.AnchoredPosition();
        const Vector2 to = opponentsPositions[i];
        marker.SetAnchoredPosition({SmoothTowards(at.x, to.x, rate, dt), SmoothTowards(at.y, to.y, rate, dt)});
    }
}

}  // namespace Vessa
