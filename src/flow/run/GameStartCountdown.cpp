/*
 * Turns one progress value into the word's place, size, opacity and outline; the caller advances
 * that value, as nothing here keeps time. Awake has to run first, since the setters use the label
 * and transform it finds without a check.
 */
#include "flow/run/GameStartCountdown.h"

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"

namespace Vessa {

REGISTER_COMPONENT(GameStartCountdown);

namespace {
constexpr float outlineWidth = 0.07f;
}  // namespace

float GameStartCountdown::AlphaAt(float value) {
    constexpr float flashIn = 0.05f;
    constexpr float fadeFrom = 0.9f;
    if (value < flashIn) return value / flashIn;
    // At 0.95 this gives 0.05 / -0.1 + 1 = 0.5, and at 1 it reaches 0.
    if (value > fadeFrom) return (value - fadeFrom) / -(1.0f - fadeFrom) + 1.0f;
    return 1.0f;
}

void GameStartCountdown::Awake() {
    rectTransform = GetComponent<Engine::RectTransform>();
    label = GetComponent<Engine::Text>();
    if (!label) label = Object().GetComponentInChildren<Engine::Text>();
}

void GameStartCountdown::SetText(std::string_view text) {
    label->SetText(text);
}

void GameStartCountdown::SetTransition(float value) {
    constexpr float startY = 250.0f;
    constexpr float rise = 150.0f;
    constexpr float outlineFrom = 0.1f;
    // Only the rise is clamped: a value of 1.2 keeps the word at y 400 while its scale goes on to
    // 2.2.
    rectTransform->SetAnchoredPosition({0.0f, startY + rise * std::clamp(value, 0.0f, 1.0f)});
    GetTransform().SetLocalScale(Vector3(1.0f + value, 1.0f + value, 1.0f));
    const float alpha = AlphaAt(value);
    label->SetAlpha(alpha);
    label->outline = alpha > outlineFrom ? outlineWidth : 0.0f;
}

}  // namespace Vessa
