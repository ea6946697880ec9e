#pragma once

#include "flow/hub/BaseState.h"

namespace Vessa {

/// The main level run: the player rolls the ball from the start of a level to its finish.
class StateGame final : public BaseState {
public:
    using BaseState::BaseState;

    void Enter() override;
    void Exit() override;
    void Update() override;
};

}  // namespace Vessa
