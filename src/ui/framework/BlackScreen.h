#pragma once

#include "engine/animation/Tween.h"
#include "engine/scene/Component.h"

/// The image behind which one scene changes into another. While it is dark it blocks every touch.
class BlackScreen final : public Engine::Component {
public:
    /// The callback comes two frames after the fade, and not at all if another fade replaces it.
    void FadeIn(float fadeTime, Engine::Action<> onComplete = {}) { Fade(1.0f, fadeTime, std::move(onComplete)); }
    void FadeOut(float fadeTime, Engine::Action<> onComplete = {}) { Fade(0.0f, fadeTime, std::move(onComplete)); }
    void SetFaded() { FadeIn(0.0f); }

private:
    void Fade(float alpha, float seconds, Engine::Action<> onComplete);

    Engine::Tween tweenFadeBlackScreen;
};
