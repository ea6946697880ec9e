/*
 * Draws the panel anew on each GUI call, with the game's state and a toggle button on top and the
 * value rows below while it is open. The rows hold references into the record that
 * BallConfigParams::Values() returns, so the controls get the fields themselves and the panel
 * keeps no copy. Its one piece of state is open, which is also a described field.
 */
#include "devtools/prototypes/oldball/BallTuningPanel.h"

#include "devtools/prototypes/oldball/BallConfigParams.h"
#include "devtools/prototypes/oldball/Game.h"
#include "engine/core/Format.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"

namespace Vessa::OldBall {
namespace {

constexpr float baseMargin = 10.0f;  // px
constexpr float floatRow = 44.0f;    // px
constexpr float boolRow = 24.0f;     // px
constexpr float fontSize = 17.0f;    // px
constexpr Vector2 baseToggleSize{120.0f, 40.0f};
const Color panelShade{0.06f, 0.09f, 0.22f, 0.72f};

}  // namespace

REGISTER_COMPONENT(BallTuningPanel);

void BallTuningPanel::Describe(Engine::Fields& fields) {
    fields("open", open);
}

void BallTuningPanel::OnGui() {
    namespace Gui = Engine::Gui;
    const auto width = static_cast<float>(Engine::Screen::Width());
    // Laid out for a screen 960 pixels high.
    const float u = static_cast<float>(Engine::Screen::Height()) / 960.0f;
    const float margin = baseMargin * u;
    const Vector2 toggleSize = baseToggleSize * u;
    Gui::SetFontSize(fontSize * u);
    // Three margins come off the width: left of the label, between it and the button, and right of
    // the button. At u = 1 and 540 px wide the label ends at 400 and the button starts at 410.
    Gui::Label({margin, margin, width - toggleSize.x - 3.0f * margin, toggleSize.y},
               fmt::format("Game: {}", ToString(Game::gameState())), {.align = Vector2(0.0f, 0.5f)});
    if (Gui::Button({width - toggleSize.x - margin, margin, toggleSize.x, toggleSize.y}, open ? "Close" : "Tuning")) {
        open = !open;
    }
    // A click above takes effect in this same call, while the button's caption changes on the
    // next.
    if (!open) return;

    BallConfigParams::Tuning& v = BallConfigParams::Values();
    struct FloatRow {
        std::string_view label;
        float step;
        float& value;
    };
    // Short names, so that each fits its box.
    const FloatRow floats[] = {
        {"Mass", 0.5f, v.ballMass},           {"Force", 0.25f, v.forcePower},
        {"Air force", 0.1f, v.forcePowerAir}, {"Air torque", 0.1f, v.torquePowerAir},
        {"Drag", 0.05f, v.ballDrag},          {"Distance", 0.5f, v.camDistance},
        {"Pitch", 1.0f, v.camAngleVertical},
    };
    struct BoolRow {
        std::string_view label;
        bool& value;
    };
    const BoolRow bools[] = {
        {"applyTorque: ", v.applyTorque}, {"applyForce: ", v.applyForce}, {"applyGesturePower: ", v.applyGesturePower}};

    const float top = margin * 2.0f + toggleSize.y;
    // At u = 1 this is 7 * 44 + 3 * 24 + 2 * 10 = 400 px. The counts come from the arrays, so a
    // new row makes the box taller by itself.
    const float height = (std::size(floats) * floatRow + std::size(bools) * boolRow) * u + 2.0f * margin;
    Gui::Box({margin, top, 260.0f * u, height}, {}, {.background = panelShade});
    Vector2 at{margin, top + margin};
    for (const FloatRow& row : floats) {
        BallConfigParams::FloatControls(at, row.label, row.value, row.step, row.value);
        at.y += floatRow * u;
    }
    at.x += 40.0f * u;
    for (const BoolRow& row : bools) {
        BallConfigParams::BoolControls(at, row.label, row.value, row.value);
        at.y += boolRow * u;
    }
}

}  // namespace Vessa::OldBall
