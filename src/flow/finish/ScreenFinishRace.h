#pragma once

#include <string_view>

#include "flow/finish/ScreenFinish.h"

namespace Engine {
class Image;
}

namespace Vessa {

/// The race's finish: the place the player came in, crowned when it is the first.
class ScreenFinishRace final : public ScreenFinish {
public:
    /// "st", "nd", "rd", else "th".
    [[nodiscard]] static std::string_view GetSufix(int place);

    void Describe(Engine::Fields& fields) override;
    using ScreenFinish::Show;
    void Show(bool instant) override;
    using ScreenFinish::SetDetails;
    void SetDetails(int levelID, int items, int multiplier, int place);

private:
    Engine::Ref<Engine::Text> raceLabel;
    Engine::Ref<Engine::Text> raceSufixLabel;
    Engine::Ref<Engine::Image> raceCrown;
};

}  // namespace Vessa
