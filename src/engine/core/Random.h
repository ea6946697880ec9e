#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace Engine {

/// PCG32. Levels are put together from its draws, so the algorithm must never change.
/// Effects that must not disturb the shared generator keep one of their own.
class RandomGenerator {
public:
    explicit RandomGenerator(std::int64_t seed = 0);

    std::uint32_t Next();
    /// In 0..1, both ends included.
    float Value();
    /// `max` is excluded; an empty range gives `min`.
    int Range(int min, int max);
    /// Both ends are included.
    float Range(float min, float max);
    Vector2 InsideUnitCircle();
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Quaternion Rotation();

private:
    std::uint64_t state;
};

/// The generator that all game rules share. Copy it to save its state, assign to it to restore.
namespace Random {

RandomGenerator& Shared();

inline void Seed(std::int64_t seed) {
    Shared() = RandomGenerator(seed);
}
inline float Value() {
    return Shared().Value();
}
inline int Range(int min, int max) {
    return Shared().Range(min, max);
}
inline float Range(float min, float max) {
    return Shared().Range(min, max);
}

/// Seeds the shared generator for one scope; afterwards it goes on as if nothing had been drawn.
class ScopedSeed {
public:
    explicit ScopedSeed(std::int64_t seed) : saved(Shared()) { Seed(seed); }
    ScopedSeed(const ScopedSeed&) = delete;
    ScopedSeed& operator=(const ScopedSeed&) = delete;
    ~ScopedSeed() { Shared() = saved; }

private:
    RandomGenerator saved;
};

}  // namespace Random
}  // namespace Engine
