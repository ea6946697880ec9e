#pragma once

// Easing curves: how far a timed motion has come at a normalised time.

#include <span>
#include <string_view>

namespace Vessa::LevelEditorShared {

enum class CurveType {
    Null = -1,
    Zero,
    Linear,
    Cosine,
    Sine,
    EaseInSine,
    EaseOutSine,
    EaseInOutSine,
    EaseInQuad,
    EaseOutQuad,
    EaseInOutQuad,
    EaseInCubic,
    EaseOutCubic,
    EaseInOutCubic,
    EaseInQuart,
    EaseOutQuart,
    EaseInOutQuart,
    EaseInQuint,
    EaseOutQuint,
    EaseInOutQuint,
};

namespace Curve {

/// `t` is not clamped. `parameter` is the angle, in degrees, that Cosine and Sine sweep.
float GetValue(float t, CurveType curveType, float parameter = 0.0f);
float GetDerivative(float t, CurveType curveType, float parameter = 0.0f);

std::string_view GetDisplayName(CurveType curveType);
CurveType GetCurveType(std::string_view displayName);

/// A menu of every curve, with blank separators between the families.
std::span<const std::string_view> GetAllCurvesDisplayNames();
CurveType GetTypeForAllCurvesIndex(int index);
int GetAllCurvesIndexOf(CurveType curveType);

/// The same menu for the curves that run from 0 to 1.
std::span<const std::string_view> GetLinearCurvesDisplayNames();
CurveType GetTypeForLinearCurvesIndex(int index);
int GetLinearCurvesIndexOf(CurveType curveType);

}  // namespace Curve
}  // namespace Vessa::LevelEditorShared
