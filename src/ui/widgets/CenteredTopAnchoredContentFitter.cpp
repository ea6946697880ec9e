/*
 * Measures the active content and sizes its own rectangle around it, at once and then, if asked,
 * over further frames.
 */
#include "ui/widgets/CenteredTopAnchoredContentFitter.h"

#include "engine/canvas/RectTransform.h"

REGISTER_COMPONENT(CenteredTopAnchoredContentFitter);

void CenteredTopAnchoredContentFitter::Describe(Engine::Fields& fields) {
    fields("content", content)("paddingLeftRight", paddingLeftRight)("paddingBottom", paddingBottom);
}

void CenteredTopAnchoredContentFitter::Refresh(int multipleFrames) {
    Fit();
    if (multipleFrames <= 0) return;
    // Ends an earlier run, so that two do not fit side by side.
    Engine::StopRoutines(*this);
    StartRoutine(KeepFitting(multipleFrames));
}

void CenteredTopAnchoredContentFitter::Fit() {
    Vector2 size;
    for (const auto& rect : content) {
        if (!rect->Object().IsActiveSelf()) continue;
        // The height needed is the depth of the lower edge: pivot 1, height 50 and y = -20 give 50
        // + 20 = 70.
        size = glm::max(size, Vector2(rect->Width(), rect->Pivot().y * rect->Height() - rect->AnchoredPosition().y));
    }
    Engine::RectTransform::Of(Object()).SetSize(size + Vector2(2.0f * paddingLeftRight, paddingBottom));
}

Engine::Routine CenteredTopAnchoredContentFitter::KeepFitting(int frames) {
    for (; frames > 0; --frames) {
        // Waits first, because Refresh has already fitted in this frame.
        co_await Engine::NextFrame();
        Fit();
    }
}
