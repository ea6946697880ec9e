#pragma once

// A pilot that plays as a player does rather than as a perfect thumb: it sees late, misjudges when a timed obstacle
// lets it through, and drifts off its lane.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace Drive {

/// One player's hand and eye, all drawn from a seed, so that the same seed plays the same run. A skill of 1 is the
/// strong pilot's equal; at 0 it sees a third of a second late and misjudges a window by a quarter of a second.
class Player {
public:
    Player(float skill, std::uint32_t seed);

    struct Seen {
        Vector3 position;
        Vector3 velocity;
    };
    /// Where it sees the ball, given where the ball is now: a reaction time ago.
    Seen See(const Vector3& position, const Vector3& velocity);
    /// Whether it holds back, given whether holding back is right now, as it judges the obstacle: it guesses where the
    /// obstacle has got to since it saw it, give or take its misjudgement of this obstacle's window, early or late,
    /// which it draws afresh each time it meets one. Once the
    /// ball has gained no ground for some seconds (`stalledSeconds`) while it holds back, it loses patience and goes.
    bool HoldsBack(bool shouldHoldBack, float stalledSeconds);
    /// How far on in its cycle it takes the timed obstacle it is judging to stand, in seconds (`JudgeAhead`): its
    /// misjudgement when that is early, else 0.
    [[nodiscard]] float Lead() const { return std::max(0.0f, windowError); }
    /// How far to the right of its lane it has drifted, in metres, a frame on from the last.
    float Drift(float frameSeconds);
    /// The ball was put back somewhere: what it saw of it before is no use any more.
    void Forget();
    /// How much nearer the road's edge than the strong pilot it lets itself go, in metres.
    [[nodiscard]] float EdgeSlack() const { return edgeSlack; }

    [[nodiscard]] float ReactionSeconds() const { return reaction; }
    [[nodiscard]] float MisjudgementSeconds() const { return misjudgement; }

private:
    [[nodiscard]] int FramesLate(float seconds) const;

    std::mt19937 random;
    float reaction;
    float misjudgement;
    float driftMetres;
    float edgeSlack;
    float drift = 0.0f;
    float windowError = 0.0f;
    bool wasHolding = false;
    int dashing = 0;  // frames it goes on for, having lost patience
    std::deque<Seen> seen;
    std::deque<bool> verdicts;
};

/// What the ball is near of the things that move on a schedule and must be timed, by the kind a player would call
/// it ("hammer", "saw", "spike", "sweeper", "punch", "propeller", "platform"); empty when it is near none.
std::string_view NearTimedObstacle(const Vector3& ball);

/// The hazards of the course on show, as "N of K kinds": things of one kind within a few metres of one another count
/// as one (a row of spikes is one hazard).
struct Hazards {
    int count = 0;
    int kinds = 0;
};
Hazards CountHazards();

}  // namespace Drive
