#pragma once

/// The device's vibration, and the player's switch for it.
namespace HapticFeedback {

enum class HapticFeedbackType {
    SelectionChange,
    ImpactLight,
    ImpactMedium,
    ImpactHeavy,
    Success,
    Warning,
    Failure,
    None
};

/// Reads the switch, which is on unless the player turned it off. Before this, nothing vibrates.
void Init();

bool IsEnabled();
/// Saved at once.
void SetEnabled(bool enabled);

void Trigger(HapticFeedbackType type);

}  // namespace HapticFeedback
