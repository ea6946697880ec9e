/*
 * Gathers the d-pad's state from registered controls and reports it once per frame. The buttons
 * and sliders live in variables of this file, not in the component, so every DPadInput reads the
 * same controls and the static queries work without an instance. Update does not read the arrow
 * keys; GetArrowKeysInput has to be called for them.
 */
#include "foundation/input/DPadInput.h"

#include "engine/input/Input.h"
#include "foundation/game/GameConfig.h"

namespace TelvaneX {
namespace {

using Direction = DPadInput::Direction;
using Engine::Key;

constexpr int buttonsInputType = 2;
constexpr int slidersInputType = 3;

struct Arm {
    Direction direction;
    Vector2 vector;
    Key key;
    Engine::Ref<DPadButton> button;
};

std::array arms{
    Arm{Direction::up, {0, 1}, Key::UpArrow, {}},
    Arm{Direction::down, {0, -1}, Key::DownArrow, {}},
    Arm{Direction::left, {-1, 0}, Key::LeftArrow, {}},
    Arm{Direction::right, {1, 0}, Key::RightArrow, {}},
};
Engine::Ref<DPadSlider> sliderUpDown;
Engine::Ref<DPadSlider> sliderLeftRight;

bool IsButtonPressed(const Arm& arm) {
    // A direction without a button counts as not pressed.
    return arm.button && arm.button->IsPressed();
}

// Opposite arms cancel out, and the sum is not normalised: up and right together give (1, 1),
// about 1.41 long.
Vector2 SumOfArms(bool (*isHeld)(const Arm&)) {
    Vector2 sum;
    for (const Arm& arm : arms) {
        if (isHeld(arm)) sum += arm.vector;
    }
    return sum;
}

Vector2 ValueOf(const DPadSlider* slider) {
    // A missing slider adds nothing, so the other axis works alone.
    return slider ? slider->GetValue() : Vector2();
}

}  // namespace

REGISTER_COMPONENT(DPadInput);

void DPadInput::RegisterButton(Engine::Ref<DPadButton> button, Direction direction) {
    const auto arm = std::ranges::find(arms, direction, &Arm::direction);
    if (arm != arms.end()) arm->button = button;
}

// Up and down share one slot, as do left and right, so registering a slider for down replaces the
// one registered for up.
void DPadInput::RegisterSlider(Engine::Ref<DPadSlider> slider, Direction direction) {
    (direction == Direction::up || direction == Direction::down ? sliderUpDown : sliderLeftRight) = slider;
}

bool DPadInput::IsPressed(Direction direction) {
    const auto arm = std::ranges::find(arms, direction, &Arm::direction);
    return arm != arms.end() && IsButtonPressed(*arm);
}

Vector2 DPadInput::GetDPadButtonsInput() {
    return SumOfArms(IsButtonPressed);
}

Vector2 DPadInput::GetDPadSlidersInput() {
    return ValueOf(sliderUpDown) + ValueOf(sliderLeftRight);
}

Vector2 DPadInput::GetArrowKeysInput() {
    return SumOfArms([](const Arm& arm) { return Engine::Input::GetKey(arm.key); });
}

void DPadInput::Update() {
    if (Vessa::GameConfig::INPUT_TYPE == buttonsInputType) input = GetDPadButtonsInput();
    if (Vessa::GameConfig::INPUT_TYPE == slidersInputType) input = GetDPadSlidersInput();
    OnDPad(input);
}

}  // namespace TelvaneX
