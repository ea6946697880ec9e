/*
 * Holds the vibration switch in memory, where Trigger tests it, and writes each change through to
 * UserPrefs.
 */
#include "foundation/device/HapticFeedback.h"

#include "engine/core/Enum.h"
#include "engine/device/Application.h"
#include "foundation/storage/UserPrefs.h"

namespace HapticFeedback {
namespace {

constexpr std::string_view ppKey = "HapticEnabled";

bool isEnabled = false;

}  // namespace

void Init() {
    isEnabled = UserPrefs::GetBool(ppKey, true);
}

bool IsEnabled() {
    return isEnabled;
}

void SetEnabled(bool enabled) {
    isEnabled = enabled;
    UserPrefs::SetBool(ppKey, enabled);
    UserPrefs::Save();
}

void Trigger(HapticFeedbackType type) {
    // The enumerator's own name is what Vibrate receives, so renaming one changes the request.
    if (isEnabled && type != HapticFeedbackType::None) Engine::Application::Vibrate(Engine::EnumName(type));
}

}  // namespace HapticFeedback
