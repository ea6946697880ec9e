#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/scene/Layers.h"

namespace Engine {
class Transform;
}

/// Small stateless helpers that the whole game shares. Chance comes from the engine's shared generator.
namespace TelvaneX::Utils {

bool IsLucky(float successPercent01);
/// A fixed schedule, generous at first: tries 0, 2, 5, 9, 12, 17, 21, 24, 29...
bool IsLucky(int triesCount);

/// One of the options that are not in `except`; a default value when none is left.
template <class List, class T = typename List::value_type>
T RandomFromArray(const List& options, const std::vector<std::type_identity_t<T>>& except = {}) {
    std::vector<T> left;
    for (const T& option : options) {
        if (std::find(except.begin(), except.end(), option) == except.end()) left.push_back(option);
    }
    return left.empty() ? T{} : left[static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(left.size())))];
}

/// A light shuffle: each element may swap with the one before it.
template <class List>
void ScrambleList(List& list) {
    for (std::size_t i = 1; i < list.size(); ++i) {
        if (Engine::Random::Value() > 0.5f) std::swap(list[i - 1], list[i]);
    }
}

constexpr float Pow2(float value) {
    return value * value;
}
constexpr float Pow3(float value) {
    return Pow2(value) * value;
}
constexpr float Pow4(float value) {
    return Pow3(value) * value;
}
constexpr float Pow5(float value) {
    return Pow4(value) * value;
}

/// Where `ab` lies between `a` and `b`, not clamped.
constexpr float UnLerp(float a, float b, float ab) {
    return (ab - a) / (b - a);
}

/// "1.1.8" is 1001008 and "1.2" is 1002000. Anything else is logged and gives 0.
int ConvertVersionToInt(std::string_view versionString);

/// A minus sign counts.
int DigitsCount(int n);
/// "1st", "12th", "23rd"
std::string FormatNumeral(int number);

/// The last layer, 31, is in no mask.
constexpr bool IsInLayerMask(int layer, Engine::LayerMask mask) {
    return static_cast<std::int32_t>((mask & Engine::LayerMask::Of(layer)).bits) > 0;
}
void SetTagWithChildren(const Engine::Transform& transform, std::string_view tag);
void SetLayerWithChildren(const Engine::Transform& transform, int layer);
/// Turns `transform` about the vertical only, so that it faces `target` and stays upright. A target at its own place
/// leaves it as it is.
void FaceAboutVertical(Engine::Transform& transform, const Vector3& target);

template <class T, class Base>
bool TryCast(Base* object, T*& result) {
    result = dynamic_cast<T*>(object);
    return result != nullptr;
}

/// Taken from the clock, and unlike the last three that were handed out.
std::int64_t GetUniqueID();
/// Names one installation among all others.
std::string GenerateUniqueID();

}  // namespace TelvaneX::Utils
