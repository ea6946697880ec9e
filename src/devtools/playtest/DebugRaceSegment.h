#pragma once

#include <string>

#include "engine/gui/Gui.h"

namespace Vessa {

/// One row of the races playtest's playback list: a level number, a recording number and a button that takes the row
/// away. A field whose text does not read as a whole number turns red.
class DebugRaceSegment {
public:
    DebugRaceSegment(std::string level = {}, std::string recording = {});

    /// Marks the row gone; the list that holds it drops it when it lays itself out again.
    void OnButtonRemove() { removed = true; }
    void OnLevelChanged();
    void OnRecordingChanged();

    /// The two fields and the remove button, with the button's caption.
    void Draw(const Engine::Rect& area, const std::string& removeCaption);
    /// Where field 0 (the level) or 1 (the recording) of a row drawn in `area` begins, for the headings above.
    [[nodiscard]] static float FieldX(const Engine::Rect& area, int field);

    [[nodiscard]] bool IsRemoved() const { return removed; }
    [[nodiscard]] bool IsLevelValid() const;
    [[nodiscard]] bool IsRecordingValid() const;

    std::string inputLevel;
    std::string inputRecording;
    /// How each field is drawn now: `inputNormal` or `inputError`.
    Engine::Gui::Style levelStyle;
    Engine::Gui::Style recordingStyle;

    /// The toolkit's own look of a field, and the same in red for a text that does not read.
    static const Engine::Gui::Style inputNormal;
    static const Engine::Gui::Style inputError;

private:
    bool removed = false;
};

}  // namespace Vessa
