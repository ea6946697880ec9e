/*
 * Plays one flash by shrinking an image's scale and growing it back, firing the star count event
 * at the turn and hiding the item at the end. Hide kills the sequence, and with it the steps still
 * to come.
 */
#include "ui/effects/VignetteNotification.h"

#include <algorithm>

#include "engine/canvas/Image.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {

REGISTER_COMPONENT(VignetteNotification);

namespace {
constexpr float openScale = 1.69f;
constexpr float closeIn = 0.3f;
}  // namespace

void VignetteNotification::Describe(Engine::Fields& fields) {
    UIItem::Describe(fields);
    fields("vignete", vignete);
}

void VignetteNotification::ShowOnce() {
    UIItem::Show(true);
    SetTransition(0.0f);
    const auto set = [this](float transition) { SetTransition(transition); };
    // The last step calls the base Hide, so the sequence is not killed from within its own
    // callback.
    sequence.Start(*this)
        .Value(0.0f, 1.0f, flashSeconds, Engine::Ease::Linear, set)
        .Call([] { UIPublicEvents::FireUIStarCountNo(); })
        .Value(1.0f, 0.0f, flashSeconds, Engine::Ease::Linear, set)
        .Call([this] { UIItem::Hide(true); });
}

void VignetteNotification::Hide(bool instant) {
    sequence.Kill();
    UIItem::Hide(instant);
}

void VignetteNotification::SetTransition(float transition) {
    // The scale is 1.69 when open and 1.39 when closed in.
    vignete->GetTransform().SetLocalScale(openScale - closeIn * std::clamp(transition, 0.0f, 1.0f));
}

}  // namespace Vessa
