#pragma once

#include "engine/scene/Component.h"

namespace Engine {
class RectTransform;
}  // namespace Engine

/// Sizes its rectangle to hold content that hangs from the middle of its top edge.
class CenteredTopAnchoredContentFitter final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Now, and in as many of the next frames, for content that takes a while to settle.
    void Refresh(int multipleFrames = 0);

private:
    void Fit();
    Engine::Routine KeepFitting(int frames);

    std::vector<Engine::Ref<Engine::RectTransform>> content;
    float paddingLeftRight = 0.0f;
    float paddingBottom = 0.0f;
};
