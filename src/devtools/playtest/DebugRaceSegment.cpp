#include "devtools/playtest/DebugRaceSegment.h"

#include <utility>

#include "engine/core/Format.h"

namespace Vessa {
namespace {

namespace Gui = Engine::Gui;

bool ReadsAsNumber(const std::string& text) {
    return Engine::ParseNumber<int>(text).has_value();
}

}  // namespace

const Gui::Style DebugRaceSegment::inputNormal{};
const Gui::Style DebugRaceSegment::inputError{.color = Color::Hex(0x10142E),
                                              .background = Color{1.0f, 0.6f, 0.6f, 1.0f}};

DebugRaceSegment::DebugRaceSegment(std::string level, std::string recording)
    : inputLevel(std::move(level)), inputRecording(std::move(recording)) {
    OnLevelChanged();
    OnRecordingChanged();
}

bool DebugRaceSegment::IsLevelValid() const {
    return ReadsAsNumber(inputLevel);
}

bool DebugRaceSegment::IsRecordingValid() const {
    return ReadsAsNumber(inputRecording);
}

void DebugRaceSegment::OnLevelChanged() {
    levelStyle = IsLevelValid() ? inputNormal : inputError;
}

void DebugRaceSegment::OnRecordingChanged() {
    recordingStyle = IsRecordingValid() ? inputNormal : inputError;
}

void DebugRaceSegment::Draw(const Engine::Rect& area, const std::string& removeCaption) {
    const float field = area.width * 0.36f;
    const float gap = area.width * 0.03f;
    Gui::Window({area.x, area.y, field, area.height}, {}, [&] {
        if (std::string typed = Gui::TextField(inputLevel, {}, levelStyle); typed != inputLevel) {
            inputLevel = std::move(typed);
            OnLevelChanged();
        }
    });
    Gui::Window({area.x + field + gap, area.y, field, area.height}, {}, [&] {
        if (std::string typed = Gui::TextField(inputRecording, {}, recordingStyle); typed != inputRecording) {
            inputRecording = std::move(typed);
            OnRecordingChanged();
        }
    });
    const float buttonX = area.x + 2 * (field + gap);
    if (Gui::Button({buttonX, area.y, area.x + area.width - buttonX, area.height}, removeCaption)) OnButtonRemove();
}

}  // namespace Vessa
