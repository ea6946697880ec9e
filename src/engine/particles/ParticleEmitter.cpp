/*
 * Draws the starting state of one particle at random. Spawn asks LaunchFrom for a place and a
 * heading that suit the shape, then draws speed, lifetime and the rest from their ranges. Places
 * and headings are in the emitter's own space, and the particle system turns them into the world's
 * where needed.
 */
#include "engine/particles/ParticleEmitter.h"

#include <cmath>

#include "engine/core/Fields.h"
#include "engine/core/Random.h"

namespace Engine {
namespace {

constexpr float turn = 2 * Math::pi;

// Not the game's generator: a change to an effect must not change a run.
RandomGenerator dice;

float Draw(Vector2 range = {0, 1}) {
    return dice.Range(range.x, range.y);
}

Vector3 OnCircle() {
    const float around = Draw() * turn;
    return {std::cos(around), std::sin(around), 0};
}

Vector3 InDisc() {
    return {dice.InsideUnitCircle(), 0};
}

/// Evenly spread within `degrees` of +z.
Vector3 InCone(float degrees) {
    // Equal steps along an axis cut equal areas from a sphere, so drawing the cosine evenly
    // spreads the headings evenly; an evenly drawn angle would crowd them around the axis. For 60
    // degrees the cosine is drawn from 0.5 to 1.
    const float along = Draw({std::cos(glm::radians(degrees)), 1});
    return OnCircle() * std::sqrt(1 - along * along) + Vector3(0, 0, along);
}

struct Launch {
    Vector3 position;
    Vector3 heading;
};

Launch LaunchFrom(const ParticleEmitter& emitter) {
    using enum ParticleEmitter::Shape;
    const Quaternion aim = Math::LookRotation(emitter.direction);
    switch (emitter.shape) {
        case Sphere: {
            const Vector3 outwards = dice.OnUnitSphere();
            // Volume grows with the cube of the radius, hence the cube root: a draw of 0.125 lands
            // at half the radius, which encloses an eighth of the ball.
            return {outwards * emitter.radius * std::cbrt(Draw()), outwards};
        }
        case Cone: return {aim * InDisc() * emitter.radius, aim * InCone(emitter.angle)};
        case Ring: {
            const Vector3 outwards = aim * OnCircle();
            return {outwards * emitter.radius, outwards};
        }
        case Box: return {emitter.box * (Vector3{Draw(), Draw(), Draw()} - 0.5f), aim * InCone(emitter.angle)};
        case Fan:
            return {InDisc() * emitter.radius,
                    Math::Euler(Vector3(0, 0, Draw({-1, 1}) * emitter.angle)) * emitter.direction};
    }
    return {};
}

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
    fields("shape", shape)("radius", radius)("box", box)("direction", direction)("angle", angle);
    fields("lifetime", lifetime)("speed", speed)("size", size)("rotation", rotation)("spin", spin)("colors", colors);
}

Particle ParticleEmitter::Spawn() const {
    const Launch launch = LaunchFrom(*this);
    // Drawn once for both lifetime fields, so that Age starts at 0.
    const float life = Draw(lifetime);
    return {
        .position = launch.position,
        .velocity = launch.heading * Draw(speed),
        .remainingLifetime = life,
        .startLifetime = life,
        .size = Draw(size),
        .rotation = Draw(rotation),
        .spin = Draw(spin),
        .phase = Draw() * turn,
        .color = colors.empty() ? Color::white : colors[dice.Next() % colors.size()],
    };
}

}  // namespace Engine
