#pragma once

// The line along which a ball gets through a course, with hints on how to drive it. It sits on the course's root.

#include "engine/scene/Component.h"

namespace Vessa {

class Level;

class DrivingLine final : public Engine::Component {
public:
    /// Points lie about this far apart, in metres.
    static constexpr float spacing = 1.0f;

    struct Point {
        Vector3 position;    // of the ball's centre
        float room = 0.0f;   // from here to the nearer side of the road
        float speed = 0.0f;  // to pass at, in m/s; 0 leaves it to the driver
        bool airborne = false;
        bool wait = false;  // a safe place to wait for the right moment

        void Describe(Engine::Fields& fields);
        bool operator==(const Point&) const = default;
    };
    using Points = std::vector<Point>;

    /// A level's line in the world, for its active setup, from its start point to its finish point and through all its
    /// sections. Empty for a level that was not built from the catalogue.
    static Points Of(const Level& level);

    void Describe(Engine::Fields& fields) override;

    Points points;
    Points pointsSetup2;  // empty where both setups are driven alike
    /// No course of this name is written yet.
    bool isStandIn = false;
};

}  // namespace Vessa
