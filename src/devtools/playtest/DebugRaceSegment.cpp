/*
 * Draws one editable row and keeps the colour of its two fields in step with their text. The
 * constructor and each change in Draw run the matching handler, which parses the text again and
 * picks the normal or the error style. Pressing the button only marks the row; the holder of the
 * list erases it later, so a row can be removed while the list is being drawn.
 */
#include "devtools/playtest/DebugRaceSegment.h"

#include <utility>

#include "engine/core/Format.h"

namespace Vessa {
namespace {

namespace Gui = Engine::Gui;

constexpr float fieldShare = 0.36f;  // of a row's width
constexpr float gapShare = 0.03f;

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

// Each field takes 0.36 of the width plus a gap of 0.03. In an area at x 10 with width 100, the
// fields begin at 10 and 49, and index 2 gives 88, where Draw starts the button.
float DebugRaceSegment::FieldX(const Engine::Rect& area, int field) {
    return area.x + static_cast<float>(field) * area.width * (fieldShare + gapShare);
}

void DebugRaceSegment::Draw(const Engine::Rect& area, const std::string& removeCaption) {
    const float field = area.width * fieldShare;
    // The field fills its window but for the window's margins.
    const Vector2 fieldSize{0, area.height * 0.6f};
    Gui::Window({FieldX(area, 0), area.y, field, area.height}, {}, [&] {
        // The style is recomputed only when the typed text differs, so code that sets the text
        // directly has to call the handler itself.
        if (std::string typed = Gui::TextField(inputLevel, fieldSize, levelStyle); typed != inputLevel) {
            inputLevel = std::move(typed);
            OnLevelChanged();
        }
    });
    Gui::Window({FieldX(area, 1), area.y, field, area.height}, {}, [&] {
        if (std::string typed = Gui::TextField(inputRecording, fieldSize, recordingStyle); typed != inputRecording) {
            inputRecording = std::move(typed);
            OnRecordingChanged();
        }
    });
    const float buttonX = FieldX(area, 2);
    if (Gui::Button({buttonX, area.y, area.x + area.width - buttonX, area.height}, removeCaption)) OnButtonRemove();
}

}  // namespace Vessa
