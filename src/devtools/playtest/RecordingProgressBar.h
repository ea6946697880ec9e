#pragma once

#include "engine/core/Rect.h"

namespace Vessa {

/// The replay's scrub bar: it follows the record player through its first record, 0 at the start and 1 at the end,
/// and where a finger lets go of it the replay jumps. While the finger holds it the bar stays where it is put.
class RecordingProgressBar {
public:
    /// Once a frame, before it is drawn.
    void Update();
    void OnPointerDown();
    void OnPointerUp();

    void Draw(const Engine::Rect& area);

    float slider = 0.0f;
    bool sliderTouched = false;
};

}  // namespace Vessa
