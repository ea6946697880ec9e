/*
 * Passes a tab's play, stop and lock requests on to its animated icon, and does nothing when none
 * is set.
 */
#include "flow/home/HomeTabBarIcon.h"

#include "ui/effects/AnimatedIcon.h"

namespace Vessa {

REGISTER_COMPONENT(HomeTabBarIcon);

namespace {
constexpr Color lockedTint{0.2f, 0.2f, 0.2f, 1.0f};
}  // namespace

void HomeTabBarIcon::Describe(Engine::Fields& fields) {
    fields("animatedIcon", animatedIcon);
}

void HomeTabBarIcon::StartIconAnimation() {
    if (animatedIcon) animatedIcon->SetState(AnimatedIcon::State::Once);
}

void HomeTabBarIcon::StopIconAnimation() {
    if (animatedIcon) animatedIcon->SetState(AnimatedIcon::State::Static);
}

// Locking only darkens the picture; it neither starts nor stops the animation.
void HomeTabBarIcon::SetLocked(bool locked) {
    if (animatedIcon) animatedIcon->SetColor(locked ? lockedTint : Color::white);
}

}  // namespace Vessa
