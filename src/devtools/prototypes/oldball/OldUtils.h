#pragma once

// The helpers that came with the old ball prototype: the screen's kind, the first finger or the mouse, colours,
// rounding, vectors as text and layers. They join the swipe corrections of foundation/device/UtilsOld.h.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Bounds.h"
#include "engine/core/Color.h"
#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "engine/scene/Layers.h"
#include "foundation/device/UtilsOld.h"

namespace Engine {
class Camera;
class SceneObject;
struct Touch;
}  // namespace Engine

namespace UtilsOld {

inline constexpr std::string_view kUnknown = "unknown";
inline constexpr std::string_view kIphone = "iphone";
inline constexpr std::string_view kIpad = "ipad";
inline constexpr std::string_view kIphone5 = "iphone5";
inline constexpr float ipadRatio = 1.3333334f;  // 4:3
inline constexpr float iphoneRatio = 1.5f;      // 3:2
inline constexpr float iphone5Ratio = 1.775f;   // 1136:640
inline constexpr float iphone5Ratio169 = 1.7777778f;
inline constexpr float ipadDPI = 130.0f;

enum class TouchState { unknown = -1, touchNone = 0, touchBegin = 1, touchMove = 2, touchEnd = 3 };

/// By the shape of the screen, width over height.
std::string getDeviceType(int width, int height);
std::string getDeviceType();
bool isRetinaDevice();
bool isHighResDevice();
/// 160 for a density that can't be believed.
float GetDPI();
float GetDPIratio();

/// "~ipad", "~iphone" or "~iphone5" by the device's kind, then "@2x" on a retina screen.
std::string getFileNameDeviceSuffix();
std::string stripFileNameDeviceSuffix(std::string fileName);
std::string stripFileNameMultiplierDeviceSuffix(std::string fileName);
std::string NO_USE_getFileNameMultiplierDeviceSuffix();

/// The first finger's phase, or else that of the mouse button.
TouchState getTouchState(int mouseButton);
Vector2 getTouchPositionVector2(int mouseButton);
Vector3 getTouchPositionVector3(int mouseButton);
/// 1 without fingers while the left button is held.
int getTouchCount();
inline Vector3 vector2ToVector3(const Vector2& v) {
    return {v.x, v.y, 0.0f};
}
/// False, and an empty touch, when no finger has that id.
bool getTouchForFingerId(int fingerId, Engine::Touch& touch);

/// The points p with dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = Math::up;
    float distance = 0.0f;
};
/// Where the camera's ray through the screen point meets the plane, also behind the camera; the ray's origin when it
/// runs along the plane.
Vector3 getScreenPointOnPlane(const Vector2& scrPoint, const Plane& plane, const Engine::Camera& cam);

/// Halves go to the even neighbour.
float RoundFloat(float number, int decimals);
Vector3 RoundVector3(const Vector3& vector, int decimals);
/// To a multiple of 1 / (10 x zecimals), which is not 10 to the minus zecimals; zecimals must be positive.
float roundZecimals(float number, int zecimals);
Vector3 roundZecimals(const Vector3& vector, int zecimals);
Vector3 ClampVector3(const Vector3& vector, const Vector3& minim, const Vector3& maxim);
/// "x;y;z", each with exactly `decimals` places.
std::string Vector3ToString(const Vector3& vector, int decimals);
std::string QuaternionToString(const Quaternion& quaternion, int decimals);
/// Zero, with a logged line, unless the text has three parts.
Vector3 StringToVector3(std::string_view text);
/// Identity, with a logged line, unless the text has four parts: w, x, y, z.
Quaternion StringToQuaternion(std::string_view text);

/// Each channel moves towards 1 by `amount` of its gap, unless one would pass 1.
Color lightenColor(const Color& col, float amount);
Color DesaturateColor(const Color& col, float amount);
/// Hue in degrees.
Color ColorFromHSV(float h, float s, float v, float a);
Color SetAlpha(const Color& color, float alpha);
int ColorToInt(const Color32& colorRGB);
Color32 IntToColor(int colorINT);
std::string ColorToHex(const Color32& color);
/// Needs six hexadecimal digits; throws on others.
Color32 HexToColor(std::string_view hex);

/// Turned by quarter turns (Euler angles in degrees), kept on a grid of whole metres.
Engine::Bounds Rotate90Bounds(const Engine::Bounds& bounds, const Vector3& toRotate);
/// From X0 to the line through the ray's origin and origin + direction.
float DistanceToRay(const Vector3& X0, const Vector3& origin, const Vector3& direction);
float GetBoundsDiagonal(const Engine::Bounds& bounds);
bool AreEqualBounds(const Engine::Bounds& boundsA, const Engine::Bounds& boundsB);
Engine::Bounds CopyOfBounds(const Engine::Bounds& original);

// The centre of `align`, moved along one axis so that it sits just outside `alignTo` on its low side (LeftOut), inside
// against it (LeftIn), in its middle (Center), inside against its high side (RightIn) or just outside that (RightOut).
#define OLD_UTILS_ALIGNMENT(Axis)                                                                        \
    Vector3 GetPositionAlign##Axis##LeftOut(const Engine::Bounds& align, const Engine::Bounds& alignTo); \
    Vector3 GetPositionAlign##Axis##LeftIn(const Engine::Bounds& align, const Engine::Bounds& alignTo);  \
    Vector3 GetPositionAlign##Axis##Center(const Engine::Bounds& align, const Engine::Bounds& alignTo);  \
    Vector3 GetPositionAlign##Axis##RightIn(const Engine::Bounds& align, const Engine::Bounds& alignTo); \
    Vector3 GetPositionAlign##Axis##RightOut(const Engine::Bounds& align, const Engine::Bounds& alignTo);
OLD_UTILS_ALIGNMENT(X)
OLD_UTILS_ALIGNMENT(Y)
OLD_UTILS_ALIGNMENT(Z)
#undef OLD_UTILS_ALIGNMENT

struct SplitTime {
    int minutes = 0;
    int seconds = 0;
    int hundreds = 0;
};
SplitTime GetSplitedTime(float time);
/// "days,hours,minutes,seconds", and ",milliseconds" when there are any.
std::string EncodeTimeSpan(Engine::TimeSpan timeSpan);
/// Empty text, or fewer than four fields, is no span; a field that is no number throws.
std::optional<Engine::TimeSpan> DecodeTimeSpan(std::string_view encoded);
std::string EncodeTimeSpanList(const std::vector<Engine::TimeSpan>& timeSpanList, char separator);
/// False when a part could not be read; the others are still in the list.
bool DecodeTimeSpanList(std::string_view encoded, std::vector<Engine::TimeSpan>& timeSpanList, char separator);
/// A folder's files and sizes in MB, and those of its folders one level down.
std::string ListDirectory(const std::string& path);

/// Tests the sign of the masked value, so layer 31 is never in a mask.
bool IsInLayerMask(const Engine::SceneObject& obj, Engine::LayerMask mask);
void ChangeLayerRecursive(Engine::SceneObject* targetObject, int newLayer);

}  // namespace UtilsOld
