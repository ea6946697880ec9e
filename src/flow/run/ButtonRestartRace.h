#pragma once

#include "ui/buttons/UIButtonShine.h"

namespace Vessa {

class CoinsDisplay;

/// The race's restart button; the tickets beside it are for the player to see.
class ButtonRestartRace final : public UIButtonShine {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<CoinsDisplay> ticketsDisplay;
};

}  // namespace Vessa
