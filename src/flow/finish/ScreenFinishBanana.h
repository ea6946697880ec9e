#pragma once

#include "flow/finish/ScreenFinish.h"

namespace Vessa {

/// The banana run's finish: "RUN FINISHED!", the bananas gathered, and what they pay.
class ScreenFinishBanana final : public ScreenFinish {
public:
    void Describe(Engine::Fields& fields) override;
    using ScreenFinish::Show;
    void Show(bool instant) override;
    using ScreenFinish::SetDetails;
    void SetDetails(int levelID, int items, int multiplier, int bananas);

private:
    Engine::Ref<Engine::Text> bananaLabel;
};

}  // namespace Vessa
