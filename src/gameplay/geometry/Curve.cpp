/*
 * Computes the value and slope of easing curves, and translates between curve types, their names
 * and their positions in two menus. One evaluation yields both value and slope, so a change to a
 * formula has to keep the pair consistent. Names link types to menus: a menu index becomes a name,
 * and that name's position in the display table is the type's number. A failed search gives -1,
 * the number of the Null type.
 */
#include "gameplay/geometry/Curve.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "engine/core/Math.h"

namespace Vessa::LevelEditorShared::Curve {
namespace {

using Names = std::span<const std::string_view>;

constexpr float quarterTurn = std::numbers::pi_v<float> / 2.0f;

// The position of a name is its CurveType value, with Zero at 0, so a new curve must go to the
// same place here and in the enum.
constexpr auto displayNames = std::to_array<std::string_view>(
    {"Zero", "Linear", "Cos", "Sin", "In - Sine", "Out - Sine", "In Out - Sine", "In - Quad", "Out - Quad",
     "In Out - Quad", "In - Cubic", "Out - Cubic", "In Out - Cubic", "In - Quart", "Out - Quart", "In Out - Quart",
     "In - Quint", "Out - Quint", "In Out - Quint"});

// The separators differ in their number of spaces, which keeps the entries distinct. None of them
// is in displayNames, so picking one gives Null.
constexpr auto allNamesOrdered = std::to_array<std::string_view>({"Zero",
                                                                  "Linear",
                                                                  "Cos",
                                                                  "Sin",
                                                                  " ",
                                                                  "In - Sine",
                                                                  "In - Quad",
                                                                  "In - Cubic",
                                                                  "In - Quart",
                                                                  "In - Quint",
                                                                  "  ",
                                                                  "In Out - Sine",
                                                                  "In Out - Quad",
                                                                  "In Out - Cubic",
                                                                  "In Out - Quart",
                                                                  "In Out - Quint",
                                                                  "   ",
                                                                  "Out - Sine",
                                                                  "Out - Quad",
                                                                  "Out - Cubic",
                                                                  "Out - Quart",
                                                                  "Out - Quint"});

// Keeps Linear and then the full menu from its first separator on, which drops Zero, Cos and Sin:
// 22 - 4 + 1 = 19 names. A curve added before that separator must move firstSeparator too.
constexpr auto linearNamesOrdered = [] {
    constexpr int firstSeparator = 4;
    std::array<std::string_view, allNamesOrdered.size() - firstSeparator + 1> names{"Linear"};
    std::copy(allNamesOrdered.begin() + firstSeparator, allNamesOrdered.end(), names.begin() + 1);
    return names;
}();

struct Sample {
    float value = 0.0f;
    float derivative = 0.0f;
};

/// Family 0 is the sine; the others are the powers from 2 up.
Sample EaseIn(float t, int family) {
    if (family == 0) {
        const float angle = (t - 1.0f) * quarterTurn;
        return {std::sin(angle) + 1.0f, std::cos(angle) * quarterTurn};
    }
    // The loop leaves t to the power of family, which serves both results. For family 2 at t = 0.5
    // it is 0.25, so the value is 0.125 and the slope 0.75.
    float lowerPower = 1.0f;
    for (int i = 0; i < family; ++i) {
        lowerPower *= t;
    }
    return {lowerPower * t, lowerPower * static_cast<float>(family + 1)};
}

// The ease-in turned half round about the curve's middle. The slope keeps its sign because the
// minus from 1 - t cancels the one from 1 - value.
Sample EaseOut(float t, int family) {
    const Sample mirrored = EaseIn(1.0f - t, family);
    return {1.0f - mirrored.value, mirrored.derivative};
}

// Each half is a whole ease at double speed and half height, so the two factors cancel in the
// slope. Quad at t = 0.25 takes EaseIn at 0.5, which gives value 0.125 and slope 1.
Sample EaseInOut(float t, int family) {
    const bool firstHalf = t < 0.5f;
    const Sample half = firstHalf ? EaseIn(2.0f * t, family) : EaseOut(2.0f * t - 1.0f, family);
    return {0.5f * half.value + (firstHalf ? 0.0f : 0.5f), half.derivative};
}

Sample Evaluate(float t, CurveType type, float degrees) {
    if (type >= CurveType::EaseInSine && type <= CurveType::EaseInOutQuint) {
        constexpr std::array eases{EaseIn, EaseOut, EaseInOut};
        // The enum lists the eases in threes, In, Out, In Out, one three for each family.
        // EaseOutCubic has index 7: 7 % 3 = 1 picks EaseOut and 7 / 3 = 2 the cubic family.
        const auto index = static_cast<size_t>(type) - static_cast<size_t>(CurveType::EaseInSine);
        return eases[index % eases.size()](t, static_cast<int>(index / eases.size()));
    }
    const float sweep = glm::radians(degrees);
    // The sign makes Cosine fall below 0 for a negative angle, while Sine, being odd, gives the
    // same curve for -90 as for 90. At 0 degrees both stay flat at 0.
    const float sign = degrees >= 0.0f ? 1.0f : -1.0f;
    switch (type) {
        case CurveType::Linear: return {t, 1.0f};
        case CurveType::Cosine: return {sign * (1.0f - std::cos(t * sweep)), sign * sweep * std::sin(t * sweep)};
        case CurveType::Sine: return {sign * std::sin(t * sweep), sign * sweep * std::cos(t * sweep)};
        default: return {};
    }
}

// The -1 for a missing name equals CurveType::Null, so GetCurveType can cast the result without a
// check.
int IndexOf(Names names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

// An index out of range, -1 included, gives an empty name; the tables hold none, so a following
// search fails and Null maps to -1 and back.
std::string_view NameAt(Names names, int index) {
    return index >= 0 && index < std::ssize(names) ? names[static_cast<size_t>(index)] : std::string_view{};
}

}  // namespace

float GetValue(float t, CurveType curveType, float parameter) {
    return Evaluate(t, curveType, parameter).value;
}

float GetDerivative(float t, CurveType curveType, float parameter) {
    return Evaluate(t, curveType, parameter).derivative;
}

std::string_view GetDisplayName(CurveType curveType) {
    return NameAt(displayNames, static_cast<int>(curveType));
}

CurveType GetCurveType(std::string_view displayName) {
    return static_cast<CurveType>(IndexOf(displayNames, displayName));
}

Names GetAllCurvesDisplayNames() {
    return allNamesOrdered;
}

CurveType GetTypeForAllCurvesIndex(int index) {
    return GetCurveType(NameAt(allNamesOrdered, index));
}

// Goes through the name because the menu groups by shape, not by family: EaseOutSine is type 5 but
// stands at index 17.
int GetAllCurvesIndexOf(CurveType curveType) {
    return IndexOf(allNamesOrdered, GetDisplayName(curveType));
}

Names GetLinearCurvesDisplayNames() {
    return linearNamesOrdered;
}

CurveType GetTypeForLinearCurvesIndex(int index) {
    return GetCurveType(NameAt(linearNamesOrdered, index));
}

// Zero, Cosine and Sine are not in this menu and give -1, just as Null does.
int GetLinearCurvesIndexOf(CurveType curveType) {
    return IndexOf(linearNamesOrdered, GetDisplayName(curveType));
}

}  // namespace Vessa::LevelEditorShared::Curve
