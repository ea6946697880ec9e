/*
 * Adds a timed powerup component to the ball at a tap and reports the time left on each kind. The
 * component on the ball is the only record of a running powerup: Give looks for it before adding
 * another, and Update reads it for the label.
 */
#include "devtools/PowerupsShowcase.h"

#include "engine/canvas/Text.h"
#include "engine/core/Format.h"
#include "engine/scene/Scene.h"
#include "gameplay/ball/PhysicalSphere.h"
#include "gameplay/ball/powerups/BouncePowerup.h"
#include "gameplay/ball/powerups/MagnetPowerup.h"
#include "ui/buttons/UIButton.h"

namespace Vessa {
namespace {

template <class Powerup>
std::string Left(std::string_view name, const PhysicalSphere* ball) {
    const auto powerup = ball ? ball->GetComponent<Powerup>() : nullptr;
    // Held at zero, so a powerup that has run past its time but is still attached does not show a
    // negative number.
    return powerup ? fmt::format("{} {:.1f} S", name, std::max(powerup->RemainingTime(), 0.0f))
                   : fmt::format("{} OFF", name);
}

}  // namespace

REGISTER_COMPONENT(PowerupsShowcase);

void PowerupsShowcase::Describe(Engine::Fields& fields) {
    fields("bounce", bounce)("magnet", magnet)("label", label)("seconds", seconds);
}

void PowerupsShowcase::Start() {
    bounce->AddListener(*this, [this] { Give<BouncePowerup>(); });
    magnet->AddListener(*this, [this] { Give<MagnetPowerup>(); });
}

// One of each kind at a time: a second tap while it lasts gives nothing more.
template <class Powerup>
void PowerupsShowcase::Give() {
    const auto ball = Engine::Scene::FindComponent<PhysicalSphere>();
    // Without a ball in the scene the tap does nothing.
    if (!ball || ball->GetComponent<Powerup>()) return;
    ball->Object().AddComponent<Powerup>().Init(seconds);
}

void PowerupsShowcase::Update() {
    // Looked up every frame instead of being kept, so a replaced ball is picked up and a missing
    // one reads as OFF.
    const auto ball = Engine::Scene::FindComponent<PhysicalSphere>();
    label->SetText(Left<BouncePowerup>("BOUNCE", ball.Get()) + "  " + Left<MagnetPowerup>("MAGNET", ball.Get()));
}

}  // namespace Vessa
