/*
 * Drives the one overlay that the lessons share: the hand, the vignette and two captions. Instance
 * finds or makes it, Awake hides its parts, and the setters then change them. The hand and the
 * captions change at once, while the vignette and the bottom caption's background fade by tweens.
 * The hand and the vignette are switched off when their alpha is too low to see.
 */
#include "gameplay/tutorials/UITutorial.h"

#include "engine/assets/Template.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"

namespace Vessa {
namespace {

constexpr std::string_view objectName = "UITutorial";
constexpr std::string_view templatePath = "Prefabs/UITutorial";
constexpr float shown = 0.01f;
constexpr float vignetteOn = 0.8f;
constexpr float vignetteSeconds = 1.0f;
constexpr float backgroundSeconds = 0.5f;

}  // namespace

REGISTER_COMPONENT(UITutorial);

UITutorial& UITutorial::Instance() {
    static Engine::Ref<UITutorial> instance;
    // The reference is tested at each call, so an empty one leads to a new search by name and,
    // failing that, to a new overlay from the template.
    if (instance) return *instance;
    if (const auto object = Engine::Scene::Find(objectName)) instance = object->GetComponent<UITutorial>();
    if (!instance) {
        Engine::SceneObject& object = Engine::Instantiate(templatePath);
        // The name is the one the search above looks for.
        object.SetName(std::string(objectName));
        instance = object.GetComponent<UITutorial>();
    }
    return *instance;
}

void UITutorial::Describe(Engine::Fields& fields) {
    fields("hand", hand)("handImage", handImage)("vignette", vignette)("labelTop", labelTop)(
        "labelBottom", labelBottom)("labelBottomBg", labelBottomBg);
}

void UITutorial::Awake() {
    canvas = GetComponent<Engine::Canvas>();
    SetVignetteAlpha(0.0f);
    SetHandAlpha(0.0f);
    SetActiveLabelTop(false, "");
    SetActiveLabelBottom(false, "", 0.0f);
}

void UITutorial::LateUpdate() {
    const bool isStill = Engine::Time::TimeScale() <= 0.0f;
    // Enabled and still being equal means the canvas is in the wrong state, so it is set only on a
    // change. While time stands still the whole overlay is hidden.
    if (canvas && canvas->IsEnabled() == isStill) canvas->SetEnabled(!isStill);
}

void UITutorial::SetHandAtScreenPoint(Vector2 screenPoint) {
    if (!hand) return;
    const bool onCanvas = std::isfinite(screenPoint.x) && std::isfinite(screenPoint.y);
    if (!onCanvas) {
        hand->Object().SetActive(false);
        return;
    }
    // The alpha decides whether the hand comes back on, so callers set it before the place.
    hand->Object().SetActive(handImage && handImage->color.a > shown);
    hand->MoveToScreenPoint(screenPoint);
}

void UITutorial::SetHandAlpha(float alpha) {
    if (handImage) handImage->SetAlpha(alpha);
    if (hand) hand->Object().SetActive(alpha > shown);
}

bool UITutorial::IsHandVisible() const {
    return hand && hand->Object().IsActiveInHierarchy() && handImage && handImage->color.a > shown;
}

void UITutorial::SetVignetteAlpha(float alpha) {
    // The value is kept even without an image, because the next fade starts from it.
    vignetteAlpha = alpha;
    if (!vignette) return;
    vignette->SetAlpha(alpha);
    vignette->Object().SetActive(alpha > shown);
}

void UITutorial::SetVignetteActive(bool state) {
    vignetteAni.Kill();
    // Starting from the present alpha avoids a jump: switched off at 0.4, the vignette fades from
    // 0.4 and not from 0.8, still over a full second.
    const float from = vignetteAlpha;
    vignetteAni.Start(*this).Value(from, state ? vignetteOn : 0.0f, vignetteSeconds,
                                   state ? Engine::Ease::OutSine : Engine::Ease::InSine,
                                   [this](float alpha) { SetVignetteAlpha(alpha); });
}

void UITutorial::SetActiveLabelBottom(bool state, std::string_view text, float bgAlpha) {
    if (labelBottom) {
        labelBottom->SetText(text);
        labelBottom->Object().SetActive(state);
    }
    if (!labelBottomBg) return;
    const bool showsBackground = state && bgAlpha > 0.001f;
    // Only a hidden background fades in; under a caption that replaces another it stays as it is
    // and does not blink.
    if (showsBackground && !labelBottomBg->Object().IsActiveSelf()) {
        labelBottomBgAni.Kill();
        // Alpha goes to 0 before the object is switched on below, so that it does not flash up at
        // its old strength.
        labelBottomBg->SetAlpha(0.0f);
        labelBottomBgAni.Start(*this).Fade(labelBottomBg, bgAlpha, backgroundSeconds);
    }
    labelBottomBg->Object().SetActive(showsBackground);
}

void UITutorial::SetActiveLabelTop(bool state, std::string_view text) {
    if (!labelTop) return;
    labelTop->SetText(text);
    labelTop->Object().SetActive(state);
}

std::string UITutorial::BottomText() const {
    // A hidden caption reads as empty, even though its label still holds text.
    return labelBottom && labelBottom->Object().IsActiveInHierarchy() ? labelBottom->text : std::string();
}

}  // namespace Vessa
