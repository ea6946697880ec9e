#pragma once

#include "flow/garage/StateBallsCollection.h"

namespace Vessa {

/// The garage that the player reaches from home's balls tab: the same garage on its own page and camera.
class StateBallsProgression final : public StateBallsCollection {
public:
    using StateBallsCollection::StateBallsCollection;

protected:
    void SetupViews() override;
};

}  // namespace Vessa
