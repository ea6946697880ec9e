#pragma once

#include "engine/scene/Component.h"

namespace Vessa::OldBall {

/// The old ball's tuning on screen: a "Tuning" button that opens rows of "-" and "+" for the values the ball and the
/// camera read, and switches for the flags. Every change is kept in the scene's own store.
class BallTuningPanel final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    bool open = false;

private:
    void OnGui() override;
};

}  // namespace Vessa::OldBall
