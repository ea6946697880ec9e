#pragma once

#include <string>

#include "ui/framework/UIItem.h"

namespace Engine {
class Image;
class Text;
}  // namespace Engine

namespace Vessa {

/// The timed modes' clock: the time that is left, and a ring that empties with it.
class InGameDisplayCountdown final : public UIItem {
public:
    /// "1:05" above a minute, else the whole seconds, rounded up.
    [[nodiscard]] static std::string FormatRemaining(float time, float totalTime);
    /// The ring's share that is left: it drops a step at each second begun.
    [[nodiscard]] static float FillAt(float time, float totalTime);

    void Describe(Engine::Fields& fields) override;
    void SetProgress(float progress);
    void SetTime(float time, float totalTime);

private:
    Engine::Ref<Engine::Image> imageBg;
    Engine::Ref<Engine::Image> imageProgressBG;
    Engine::Ref<Engine::Image> imageProgress0;
    Engine::Ref<Engine::Image> imageProgress1;
    Engine::Ref<Engine::Text> label;
};

}  // namespace Vessa
