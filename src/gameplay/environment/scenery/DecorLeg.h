#pragma once

// The legs of scenery that goes from A to B: which end it heads for, and what it does on arriving. With
// `goingTowardA` set a leg runs from A to B.

#include <optional>

#include "engine/animation/LoopType.h"

namespace Vessa {

struct DecorLeg {
    /// Whether the first leg heads for B.
    bool Start(bool startFromB) {
        goingTowardA = !startFromB;
        return !startFromB;
    }

    struct Turn {
        std::optional<bool> jumpToA;  // a restart goes back to the start of the leg: A, or else B
        bool headsForB = true;        // where the next leg goes
    };

    /// At the end of a leg: a restart jumps back, a yoyo turns round and an incremental one stays.
    Turn Arrive(Engine::LoopType loopType) {
        Turn turn;
        if (loopType == Engine::LoopType::Restart) turn.jumpToA = goingTowardA;
        if (loopType == Engine::LoopType::Yoyo) goingTowardA = !goingTowardA;
        turn.headsForB = goingTowardA;
        return turn;
    }

    bool goingTowardA = true;
};

}  // namespace Vessa
