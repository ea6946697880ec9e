/*
 * Turns a 64-bit state into reproducible draws: a scrambled seed starts it, Next advances it, and
 * the numbers, ranges, points and rotations are all derived from Next. How many draws a method
 * takes is part of its result, since one draw more or less shifts everything after it.
 */
#include "engine/core/Random.h"

#include <bit>

namespace Engine {
namespace {

/// SplitMix64's finaliser: neighbouring seeds come out unrelated.
std::uint64_t Scramble(std::uint64_t value) {
    value += 0x9E3779B97F4A7C15ULL;
    value = (value ^ (value >> 30U)) * 0xBF58476D1CE4E5B9ULL;
    value = (value ^ (value >> 27U)) * 0x94D049BB133111EBULL;
    return value ^ (value >> 31U);
}

}  // namespace

RandomGenerator::RandomGenerator(std::int64_t seed) : state(Scramble(static_cast<std::uint64_t>(seed))) {}

std::uint32_t RandomGenerator::Next() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + 1442695040888963407ULL;
    // The top five bits of the old state choose the rotation, 0 to 31.
    return std::rotr(static_cast<std::uint32_t>(((old >> 18U) ^ old) >> 27U), static_cast<int>(old >> 59U));
}

float RandomGenerator::Value() {
    constexpr float largest = 0xFFFFFF;
    return static_cast<float>(Next() >> 8U) / largest;
}

int RandomGenerator::Range(int min, int max) {
    // An empty range takes no draw, so the sequence does not advance.
    if (max <= min) return min;
    const auto span = static_cast<std::uint64_t>(std::int64_t{max} - min);
    // Scales without a division: with a span of 10, a draw of 2^31 gives min + 5.
    return static_cast<int>(min + static_cast<std::int64_t>((Next() * span) >> 32U));
}

float RandomGenerator::Range(float min, float max) {
    return Math::LerpUnclamped(min, max, Value());
}

Vector2 RandomGenerator::InsideUnitCircle() {
    const float angle = Range(0.0f, 2.0f * Math::pi);
    // The square root spreads points evenly over the area; without it they would crowd at the
    // centre.
    return Vector2(std::cos(angle), std::sin(angle)) * std::sqrt(Value());
}

Vector3 RandomGenerator::InsideUnitSphere() {
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Vector3 RandomGenerator::OnUnitSphere() {
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2.0f * Math::pi);
    const float radius = std::sqrt(1.0f - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Quaternion RandomGenerator::Rotation() {
    const Quaternion heading = Math::LookRotation(OnUnitSphere());
    return heading * Math::AngleAxis(Range(0.0f, 360.0f), Math::forward);
}

RandomGenerator& Random::Shared() {
    static RandomGenerator generator;
    return generator;
}

}  // namespace Engine
