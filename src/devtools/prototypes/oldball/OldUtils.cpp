/*
 * Answers small questions for the prototype: what kind of screen this is, where the finger or
 * mouse is, and how to round, print, parse, colour, align and list things. The functions keep no
 * state of their own; those about the screen and input read the engine afresh on each call. The
 * screen's width over height gives a device kind, which the retina test and the file name suffixes
 * build on. Rounding goes through one single-precision helper, which the text output, the box
 * turning and the time splitting share. Text formats come in pairs, an encoder and a decoder,
 * whose field order and separators have to change together.
 */
#include "devtools/prototypes/oldball/OldUtils.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/device/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"

namespace UtilsOld {
namespace {

constexpr float fallbackDpi = 160.0f;

// Keeps empty parts, so callers can count fields: "1;;2" gives three parts, and empty text gives
// one empty part. The parts are views into `text` and must not outlive it.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = text.find(separator, begin);
        parts.push_back(text.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
        if (end == std::string_view::npos) return parts;
        begin = end + 1;
    }
}

// Throws when the text does not start with a number or the number is out of range; characters
// after a leading number are ignored. The copy is there because std::stof takes a std::string.
float ParseFloat(std::string_view text) {
    return std::stof(std::string(text));
}

/// Rounds `number x scale` to a whole number, halves to even, and divides again, all in single precision: 2.675 is
/// held as 2.67499995, whose product with 100 is 267.5 exactly, and so rounds to 2.68.
float RoundScaled(float number, float scale) {
    const float x = number * scale;
    float whole = 0.0f;
    // modf splits off the fraction exactly and with the sign of x, so a tie can be tested with ==.
    // With scale 1, 2.5 has the even whole 2 and stays 2, while 3.5 goes to 4; floor(x + 0.5)
    // alone would turn 2.5 into 3. Below zero the same is mirrored: -2.5 gives -2 and -3.5 gives
    // -4.
    const float fraction = std::modf(x, &whole);
    const bool wholeIsEven = std::fmod(whole, 2.0f) == 0.0f;
    float rounded = 0.0f;
    if (x >= 0.0f) {
        rounded = fraction == 0.5f ? (wholeIsEven ? whole : whole + 1.0f) : std::floor(x + 0.5f);
    } else {
        rounded = fraction == -0.5f ? (wholeIsEven ? whole : whole - 1.0f) : std::ceil(x - 0.5f);
    }
    return rounded / scale;
}

// 1 is right and 2 is middle; other numbers, 0 among them, mean the left button.
Engine::MouseButton ButtonOf(int mouseButton) {
    return mouseButton == 1 ? Engine::MouseButton::Right
                            : (mouseButton == 2 ? Engine::MouseButton::Middle : Engine::MouseButton::Left);
}

int HexPair(std::string_view hex, std::size_t at) {
    if (hex.size() < at + 2) throw std::invalid_argument(fmt::format("\"{}\" is no colour of six hex digits", hex));
    // stoi stops quietly at the first character it can't use, so "1G" would read as 1. Comparing
    // `used` with 2 turns that into an exception.
    std::size_t used = 0;
    const int value = std::stoi(std::string(hex.substr(at, 2)), &used, 16);
    if (used != 2) throw std::invalid_argument(fmt::format("\"{}\" is no colour of six hex digits", hex));
    return value;
}

}  // namespace

// The exact comparisons work because a float division gives the float nearest to the true ratio,
// which is what the constants hold: 2048 x 1536 equals ipadRatio and 960 x 640 equals iphoneRatio.
// The kIphone5 range is open at both ends and also takes in 16:9. A portrait screen, such as 640 x
// 1136 with 0.56, is unknown, and so is a height of 0.
std::string getDeviceType(int width, int height) {
    const float r = static_cast<float>(width) / static_cast<float>(height);
    if (r == iphoneRatio) return std::string(kIphone);
    if (r == ipadRatio) return std::string(kIpad);
    if (r == iphone5Ratio || (r > 1.6f && r < 1.9555556f)) return std::string(kIphone5);
    return std::string(kUnknown);
}

std::string getDeviceType() {
    return getDeviceType(Engine::Screen::Width(), Engine::Screen::Height());
}

// Each kind has its own width limit: a 4:3 screen 1024 wide is not retina, one 2048 wide is. An
// unknown kind is never retina, whatever its width.
bool isRetinaDevice() {
    const std::string type = getDeviceType();
    const int width = Engine::Screen::Width();
    return (type == kIpad && width > 1500) || ((type == kIphone || type == kIphone5) && width > 500);
}

bool isHighResDevice() {
    return Engine::Screen::Width() > 1366;
}

float GetDPI() {
    return isDPIAvailable() ? Engine::Screen::Dpi() : fallbackDpi;
}

// 1 at the density of ipadDPI. The fallback density gives 160 / 130, about 1.23.
float GetDPIratio() {
    return GetDPI() / ipadDPI;
}

TouchState getTouchState(int mouseButton) {
    const auto touches = Engine::Input::Touches();
    // A finger on the screen hides the mouse altogether. Only the first touch counts, and a finger
    // that rests reports touchMove like one that moves, through the default case.
    if (!touches.empty()) {
        switch (touches[0].phase) {
            case Engine::TouchPhase::Began: return TouchState::touchBegin;
            case Engine::TouchPhase::Ended:
            case Engine::TouchPhase::Canceled: return TouchState::touchEnd;
            default: return TouchState::touchMove;
        }
    }
    const auto button = ButtonOf(mouseButton);
    // Press and release are asked before held, so that the frame of a press gives touchBegin even
    // when the button already counts as held.
    if (Engine::Input::GetMouseButtonDown(button)) return TouchState::touchBegin;
    if (Engine::Input::GetMouseButtonUp(button)) return TouchState::touchEnd;
    if (Engine::Input::GetMouseButton(button)) return TouchState::touchMove;
    return TouchState::touchNone;
}

Vector2 getTouchPositionVector2(int mouseButton) {
    return Vector2(getTouchPositionVector3(mouseButton));
}

Vector3 getTouchPositionVector3(int mouseButton) {
    const auto touches = Engine::Input::Touches();
    if (!touches.empty()) return vector2ToVector3(touches[0].position);
    const auto button = ButtonOf(mouseButton);
    // The release frame is included, so a position can still be read together with touchEnd. With
    // no finger and no button the result is zero, which looks the same as a touch at the screen's
    // origin; getTouchState tells the two apart.
    if (Engine::Input::GetMouseButton(button) || Engine::Input::GetMouseButtonDown(button) ||
        Engine::Input::GetMouseButtonUp(button)) {
        return vector2ToVector3(Engine::Input::MousePosition());
    }
    return Math::zero;
}

int getTouchCount() {
    const auto count = static_cast<int>(Engine::Input::Touches().size());
    // Only the left button stands in for a finger, and only when there are no touches.
    return count == 0 && Engine::Input::GetMouseButton(Engine::MouseButton::Left) ? 1 : count;
}

// Negative decimals round to the left of the point: -1 gives tens.
float RoundFloat(float number, int decimals) {
    return RoundScaled(number, static_cast<float>(std::pow(10.0, decimals)));
}

Vector3 RoundVector3(const Vector3& vector, int decimals) {
    return {RoundFloat(vector.x, decimals), RoundFloat(vector.y, decimals), RoundFloat(vector.z, decimals)};
}

// With zecimals 2 the scale is 20, so 1.23 becomes 24.6, then 25, and comes back as 1.25. Only for
// zecimals 1 does the scale match that of RoundFloat. A zecimals of 0 would divide zero by zero.
float roundZecimals(float number, int zecimals) {
    return RoundScaled(number, 10.0f * static_cast<float>(zecimals));
}

Vector3 roundZecimals(const Vector3& vector, int zecimals) {
    return {roundZecimals(vector.x, zecimals), roundZecimals(vector.y, zecimals), roundZecimals(vector.z, zecimals)};
}

Vector3 ClampVector3(const Vector3& vector, const Vector3& minim, const Vector3& maxim) {
    Vector3 clamped;
    for (int i = 0; i < 3; ++i) {
        clamped[i] = vector[i] < minim[i] ? minim[i] : (vector[i] > maxim[i] ? maxim[i] : vector[i]);
    }
    return clamped;
}

// Rounds before printing, so the text follows the halves-to-even rule of RoundFloat: (1, 2.5,
// -0.25) with one decimal gives "1.0;2.5;-0.2". `decimals` must not be negative, as fmt throws on
// a negative precision.
std::string Vector3ToString(const Vector3& vector, int decimals) {
    return fmt::format("{:.{}f};{:.{}f};{:.{}f}", RoundFloat(vector.x, decimals), decimals,
                       RoundFloat(vector.y, decimals), decimals, RoundFloat(vector.z, decimals), decimals);
}

// w comes first, in the order StringToQuaternion reads. Rounding the four parts separately can
// leave the quaternion slightly off unit length, and reading it back does not normalise it.
std::string QuaternionToString(const Quaternion& quaternion, int decimals) {
    return fmt::format("{:.{}f};{:.{}f};{:.{}f};{:.{}f}", RoundFloat(quaternion.w, decimals), decimals,
                       RoundFloat(quaternion.x, decimals), decimals, RoundFloat(quaternion.y, decimals), decimals,
                       RoundFloat(quaternion.z, decimals), decimals);
}

// Only a wrong number of parts gives the logged fallback; a part that is not a number throws from
// ParseFloat. A trailing ';' makes a fourth, empty part and so counts as a failure.
Vector3 StringToVector3(std::string_view text) {
    const auto parts = SplitOn(text, ';');
    if (parts.size() != 3) {
        Engine::Log::Warning("StringToVector3 Failed:{}", text);
        return Math::zero;
    }
    return {ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2])};
}

Quaternion StringToQuaternion(std::string_view text) {
    const auto parts = SplitOn(text, ';');
    if (parts.size() != 4) {
        Engine::Log::Warning("StringToQuaternion Failed:{}", text);
        return Math::identity;
    }
    return Quaternion(ParseFloat(parts[0]), ParseFloat(parts[1]), ParseFloat(parts[2]), ParseFloat(parts[3]));
}

Color lightenColor(const Color& col, float amount) {
    const Color lighter{col.r + (1.0f - col.r) * amount, col.g + (1.0f - col.g) * amount,
                        col.b + (1.0f - col.b) * amount, col.a};
    // All or nothing: if one channel would pass 1, the colour comes back unchanged rather than
    // clamped. A channel of 0.5 with amount 0.5 becomes 0.75; with amount 1.5 it would be 1.25, so
    // `col` is returned.
    return lighter.r > 1.0f || lighter.g > 1.0f || lighter.b > 1.0f ? col : lighter;
}

Color DesaturateColor(const Color& col, float amount) {
    // The weights add up to 1, so a colour that is already grey keeps its brightness. Pure red has
    // grey 0.3, and amount 0.5 moves it to (0.65, 0.15, 0.15).
    const float grey = 0.3f * col.r + 0.6f * col.g + 0.1f * col.b;
    return {col.r + (grey - col.r) * amount, col.g + (grey - col.g) * amount, col.b + (grey - col.b) * amount, col.a};
}

Color ColorFromHSV(float h, float s, float v, float a) {
    if (s == 0.0f) return {v, v, v, a};
    // The hue circle falls into six sectors of 60 degrees; i is the sector and f the way through
    // it. In each sector one channel holds v, one holds p, and the third falls as q or rises as t.
    // Hue 90 with s and v at 1 gives sector 1.5, so i is 1, q is 0.5 and the colour is (0.5, 1,
    // 0).
    const float sector = h / 60.0f;
    const int i = static_cast<int>(sector);
    const float f = sector - static_cast<float>(i);
    const float p = v * (1.0f - s);
    const float q = v * (1.0f - s * f);
    const float t = v * (1.0f - s * (1.0f - f));
    switch (i) {
        case 0: return {v, t, p, a};
        case 1: return {q, v, p, a};
        case 2: return {p, v, t, a};
        case 3: return {p, q, v, a};
        case 4: return {t, p, v, a};
        default: return {v, p, q, a};
    }
}

Color SetAlpha(const Color& color, float alpha) {
    return color.WithAlpha(alpha);
}

// Packs the channels as 0xRRGGBB and drops alpha: (255, 128, 0) becomes 16744448.
int ColorToInt(const Color32& colorRGB) {
    return colorRGB.r * 65536 + colorRGB.g * 256 + colorRGB.b;
}

// Undoes ColorToInt for values of 0 or more, with alpha set to 255. The mask in `lowByte` removes
// the higher channels that the division leaves in place: 16744448 / 256 is 65408, whose low byte
// is 128.
Color32 IntToColor(int colorINT) {
    const auto lowByte = [](int value) { return static_cast<std::uint8_t>(value & 0xFF); };
    return {lowByte(colorINT / 65536), lowByte(colorINT / 256), lowByte(colorINT), 255};
}

std::string ColorToHex(const Color32& color) {
    return fmt::format("{:02X}{:02X}{:02X}", color.r, color.g, color.b);
}

// Reads pairs at 0, 2 and 4, so "FF8000" gives (255, 128, 0). Text after the sixth character is
// ignored, and a leading '#' throws because "#F" is no number.
Color32 HexToColor(std::string_view hex) {
    const auto channel = [&](std::size_t at) { return static_cast<std::uint8_t>(HexPair(hex, at)); };
    return {channel(0), channel(2), channel(4), 255};
}

bool IsInLayerMask(const Engine::SceneObject& obj, Engine::LayerMask mask) {
    const auto masked = static_cast<std::int32_t>(mask.bits & Engine::LayerMask::Of(obj.Layer()).bits);
    return masked > 0;
}

void ChangeLayerRecursive(Engine::SceneObject* targetObject, int newLayer) {
    // An object already on the new layer ends the walk there, and the objects below it are not
    // visited.
    if (!targetObject || targetObject->Layer() == newLayer) return;
    targetObject->SetLayer(newLayer);
    for (Engine::Transform* child : targetObject->GetTransform().Children()) {
        ChangeLayerRecursive(&child->Object(), newLayer);
    }
}

}  // namespace UtilsOld

// --- File names.

namespace UtilsOld {
namespace {

// Searches from the start again after each cut, so a match formed by joining the two ends goes
// too: "@2@2xx" ends up empty. `part` must not be empty, since an empty text is found at 0 for
// ever.
void EraseAll(std::string& text, std::string_view part) {
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part)) text.erase(at, part.size());
}

}  // namespace

std::string getFileNameDeviceSuffix() {
    const std::string type = getDeviceType();
    std::string suffix = type == kUnknown ? std::string() : "~" + type;
    // An unknown device is never retina, so "@2x" does not appear without a kind before it. A 2048
    // x 1536 screen gives "~ipad@2x".
    if (isRetinaDevice()) suffix += "@2x";
    return suffix;
}

std::string stripFileNameDeviceSuffix(std::string fileName) {
    // "~iphone5" has to go before "~iphone"; the other way round, "ball~iphone5" would become
    // "ball5".
    for (const std::string_view part : {"@2x", "~ipad", "~iphone5", "~iphone"}) EraseAll(fileName, part);
    return fileName;
}

// Removes the multipliers only; a device kind such as "~ipad" stays in the name.
std::string stripFileNameMultiplierDeviceSuffix(std::string fileName) {
    for (const std::string_view part : {"@1x", "@2x", "@4x"}) EraseAll(fileName, part);
    return fileName;
}

std::string NO_USE_getFileNameMultiplierDeviceSuffix() {
    const bool retina = isRetinaDevice();
    const int m = getDeviceType() == kIpad ? (retina ? 4 : 2) : (retina ? 2 : 1);
    return fmt::format("@{}x", m);
}

bool getTouchForFingerId(int fingerId, Engine::Touch& touch) {
    for (const Engine::Touch& current : Engine::Input::Touches()) {
        if (current.fingerId != fingerId) continue;
        touch = current;
        return true;
    }
    touch = {};
    return false;
}

Vector3 getScreenPointOnPlane(const Vector2& scrPoint, const Plane& plane, const Engine::Camera& cam) {
    const Engine::Ray ray = cam.ScreenPointToRay(scrPoint);
    const float along = glm::dot(ray.direction, plane.normal);
    if (Math::Approximately(along, 0.0f)) return ray.origin;
    // Puts origin + t x direction into the plane's equation and solves for t. From (0, 10, 0)
    // looking straight down at the plane y = 0, `along` is -1 and t is -(10 + 0) / -1 = 10. The
    // check above keeps a ray along the plane from dividing by nearly zero.
    const float distance = -(glm::dot(ray.origin, plane.normal) + plane.distance) / along;
    return ray.PointAt(distance);
}

// --- Boxes.

Engine::Bounds Rotate90Bounds(const Engine::Bounds& bounds, const Vector3& toRotate) {
    // A turned extent can come out negative, while a box needs positive sizes, hence the abs.
    const Vector3 extents = glm::abs(Math::Euler(toRotate) * bounds.Extents());
    Vector3 center = bounds.Center();
    const Vector3 s = extents * 2.0f;
    // Turning leaves small float errors, so the sum is rounded to a whole number before its parity
    // is tested.
    const auto isOdd = [](float sum) { return std::fmod(std::abs(RoundFloat(sum, 0)), 2.0f) == 1.0f; };
    // The first non-zero axis, in the order x, y, z, decides which two directions are shifted.
    const Vector3 axis = glm::length(toRotate) > 1e-5f ? Math::Normalized(toRotate) : Math::zero;
    if (axis.x != 0.0f) {
        if (isOdd(s.y + s.z)) {
            const float shift = s.z > s.y ? 0.5f : -0.5f;
            center.y += shift;
            center.z += shift;
        }
    } else if (axis.y != 0.0f) {
        // When one size is odd and the other even, a quarter turn about a fixed centre would put
        // the edges on half metres. A box of x 2 by z 1 at (1, 0.5) covers 0 to 2 and 0 to 1;
        // turned, it is 1 by 2, and the shift of -0.5 puts it at (0.5, 0), covering 0 to 1 and -1
        // to 1. The next quarter turn shifts by +0.5 and restores the centre.
        if (isOdd(s.x + s.z)) {
            const float shift = s.z < s.x ? 0.5f : -0.5f;
            center.x += shift;
            center.z += shift;
        }
    } else if (axis.z != 0.0f) {
        if (isOdd(s.x + s.y)) {
            const float shift = s.x > s.y ? 0.5f : -0.5f;
            center.x += shift;
            center.y += shift;
        }
    }
    return Engine::Bounds::Around(center, s);
}

// The cross product's length is the area of a parallelogram on the direction, and dividing by the
// base leaves its height. For X0 (0, 3, 0), origin zero and direction (2, 0, 0) that is 6 / 2 = 3.
// The direction need not have length 1, but must not be zero.
float DistanceToRay(const Vector3& X0, const Vector3& origin, const Vector3& direction) {
    return glm::length(glm::cross(X0 - origin, X0 - (origin + direction))) / glm::length(direction);
}

float GetBoundsDiagonal(const Engine::Bounds& bounds) {
    return glm::length(bounds.Size());
}

// The limit applies to squared lengths, so centres and sizes may differ by up to about 0.00001.
bool AreEqualBounds(const Engine::Bounds& boundsA, const Engine::Bounds& boundsB) {
    return Math::SqrLength(boundsA.Center() - boundsB.Center()) < 1e-10f &&
           Math::SqrLength(boundsA.Size() - boundsB.Size()) < 1e-10f;
}

Engine::Bounds CopyOfBounds(const Engine::Bounds& original) {
    return Engine::Bounds::Around(original.Center(), original.Size());
}

namespace {

// `side` picks a face of alignTo (-1 low, 1 high, 0 the middle), and `inward` says which way half
// of `align` is added from there. With alignTo centred at 10 with extent 4, and an extent of 1 for
// `align`, LeftOut gives 5, LeftIn 7, Center 10, RightIn 13 and RightOut 15. The other two axes
// keep the centre of `align`.
Vector3 Aligned(const Engine::Bounds& align, const Engine::Bounds& alignTo, int axis, float side, float inward) {
    Vector3 center = align.Center();
    center[axis] = alignTo.Center()[axis] + side * alignTo.Extents()[axis] + inward * align.Extents()[axis];
    return center;
}

}  // namespace

// Defines the five functions per axis that the header declares with its own macro of the same
// name, which it undefines again at its end. The index has to match the letter: 0 for X, 1 for Y,
// 2 for Z.
#define OLD_UTILS_ALIGNMENT(Axis, index)                                                                   \
    Vector3 GetPositionAlign##Axis##LeftOut(const Engine::Bounds& align, const Engine::Bounds& alignTo) {  \
        return Aligned(align, alignTo, index, -1.0f, -1.0f);                                               \
    }                                                                                                      \
    Vector3 GetPositionAlign##Axis##LeftIn(const Engine::Bounds& align, const Engine::Bounds& alignTo) {   \
        return Aligned(align, alignTo, index, -1.0f, 1.0f);                                                \
    }                                                                                                      \
    Vector3 GetPositionAlign##Axis##Center(const Engine::Bounds& align, const Engine::Bounds& alignTo) {   \
        return Aligned(align, alignTo, index, 0.0f, 0.0f);                                                 \
    }                                                                                                      \
    Vector3 GetPositionAlign##Axis##RightIn(const Engine::Bounds& align, const Engine::Bounds& alignTo) {  \
        return Aligned(align, alignTo, index, 1.0f, -1.0f);                                                \
    }                                                                                                      \
    Vector3 GetPositionAlign##Axis##RightOut(const Engine::Bounds& align, const Engine::Bounds& alignTo) { \
        return Aligned(align, alignTo, index, 1.0f, 1.0f);                                                 \
    }
OLD_UTILS_ALIGNMENT(X, 0)
OLD_UTILS_ALIGNMENT(Y, 1)
OLD_UTILS_ALIGNMENT(Z, 2)
#undef OLD_UTILS_ALIGNMENT

// --- Times.

SplitTime GetSplitedTime(float time) {
    // Rounding comes first so that the carry reaches the minutes: 59.999 becomes 60.00, which is 1
    // minute and 0 seconds. Expects a time of 0 or more.
    const float t = RoundFloat(time, 2);
    const int whole = static_cast<int>(std::floor(t));
    // The hundredths are read from the printed text, since cutting off a float product could land
    // one too low. 75.25 gives 1, 15 and 25.
    const std::string written = fmt::format("{:.2f}", t);
    return {whole / 60, whole % 60, std::stoi(written.substr(written.size() - 2))};
}

std::string EncodeTimeSpan(Engine::TimeSpan timeSpan) {
    std::string text =
        fmt::format("{},{},{},{}", timeSpan.Days(), timeSpan.Hours(), timeSpan.Minutes(), timeSpan.Seconds());
    // Parts finer than a millisecond are not written and so are lost on the way back.
    if (timeSpan.Milliseconds() != 0) text += fmt::format(",{}", timeSpan.Milliseconds());
    return text;
}

std::optional<Engine::TimeSpan> DecodeTimeSpan(std::string_view encoded) {
    if (encoded.empty()) return std::nullopt;
    const auto parts = SplitOn(encoded, ',');
    if (parts.size() < 4) return std::nullopt;
    // Widened to 64 bits before the multiplications, as a day's ticks do not fit in 32 bits.
    const auto number = [&](std::size_t i) { return static_cast<std::int64_t>(std::stoi(std::string(parts[i]))); };
    // The milliseconds are read only when there are exactly five fields. "0,0,1,30,500" is 90.5
    // seconds.
    const std::int64_t milliseconds = parts.size() == 5 ? number(4) : 0;
    using Engine::TimeSpan;
    return TimeSpan{number(0) * TimeSpan::ticksPerDay + number(1) * TimeSpan::ticksPerHour +
                    number(2) * TimeSpan::ticksPerMinute + number(3) * TimeSpan::ticksPerSecond +
                    milliseconds * 10'000};
}

// The separator must not be a comma, which already divides the fields within a span.
std::string EncodeTimeSpanList(const std::vector<Engine::TimeSpan>& timeSpanList, char separator) {
    std::string text;
    for (std::size_t i = 0; i < timeSpanList.size(); ++i) {
        if (i > 0) text += separator;
        text += EncodeTimeSpan(timeSpanList[i]);
    }
    return text;
}

bool DecodeTimeSpanList(std::string_view encoded, std::vector<Engine::TimeSpan>& timeSpanList, char separator) {
    timeSpanList.clear();
    if (encoded.empty()) return true;
    bool allRead = true;
    for (const std::string_view part : SplitOn(encoded, separator)) {
        // Empty parts, as left by a trailing separator, are skipped and do not count as failures.
        // A field that is not a number still throws, with the spans read so far left in the list.
        if (part.empty()) continue;
        if (const auto span = DecodeTimeSpan(part)) {
            timeSpanList.push_back(*span);
        } else {
            allRead = false;
        }
    }
    return allRead;
}

// --- Folders.

namespace {

constexpr double bytesPerMegabyte = 1'000'000.0;

// Collects the whole folder first, because its heading shows the total of its own files, without
// those of subfolders. The subfolders follow, each a tab deeper, and then the files. The try block
// sits inside the recursion, so a folder that can't be read adds an error line while its siblings
// are still listed.
void ListDirRecursive(std::string& output, const std::filesystem::path& path, int depth) {
    namespace fs = std::filesystem;
    const std::string indent(static_cast<std::size_t>(depth), '\t');
    try {
        std::vector<fs::path> folders;
        std::vector<std::pair<std::string, std::uintmax_t>> files;
        std::uintmax_t total = 0;
        for (const auto& entry : fs::directory_iterator(path)) {
            if (entry.is_directory()) {
                folders.push_back(entry.path());
            } else if (entry.is_regular_file()) {
                files.emplace_back(entry.path().filename().string(), entry.file_size());
                total += entry.file_size();
            }
        }
        output += fmt::format("{}{} : files size = {:.4f} MB\n", indent, path.filename().string(),
                              static_cast<double>(total) / bytesPerMegabyte);
        for (const auto& folder : folders) ListDirRecursive(output, folder, depth + 1);
        for (const auto& [name, size] : files) {
            output +=
                fmt::format("{}\t{} : size = {:.4f} MB\n", indent, name, static_cast<double>(size) / bytesPerMegabyte);
        }
    } catch (const fs::filesystem_error& failure) {
        output += fmt::format("filesystem_error: {}\n", failure.what());
    } catch (...) {
        // Anything else ends this folder's listing quietly.
    }
}

}  // namespace

std::string ListDirectory(const std::string& path) {
    std::string output;
    ListDirRecursive(output, path, 1);
    return output;
}

}  // namespace UtilsOld
