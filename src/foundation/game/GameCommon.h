#pragma once

#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/game/GameConfig.h"

namespace Engine {
class Rigidbody;
struct Collision;
}  // namespace Engine

/// Rules of this game that several features share.
namespace Vessa::GameCommon {

inline constexpr std::string_view playerNameDefault = "Player";
/// What the social platform calls a user who has not signed in.
inline constexpr std::string_view placeholderUserName = "Guest";
/// In characters.
inline constexpr int playerNameMaxLength = 15;

/// Set by the sign-in service: the user's name on the social platform, or nothing while nobody is signed in.
inline std::optional<std::string> (*signedInUserName)() = nullptr;

/// Makes a name fit to show out of whatever the player has.
std::string CheckPlayerName(std::string_view currentPlayerName);

/// Rich text with smaller thousandths, whose size is a percentage: "1:05<size=70%>.432</size>".
std::string FormatGameTime(int timeInMilliseconds, bool showZeroTime, int thousandsSize);
/// "59", "0:59" or "1:01:01"; empty unless the time is above zero.
std::string FormatTime(float timeInSeconds, bool alwaysShowHours, bool alwaysShowMinutes);

inline int GetGameTimeDifference(int timeInMilliseconds1, int timeInMilliseconds2) {
    return std::abs(timeInMilliseconds1 - timeInMilliseconds2);
}

/// From a ball's statistics, in 0..1, to what its physics uses.
float GetPhysicalTopSpeed(float topSpeedValue = 1.0f);
float GetPhysicalHandling(float handlingValue = 1.0f);
inline float GetPhysicalMaxTopSpeed() {
    return GameConfig::TOPSPEED_MAX;
}

/// How hard the ball struck, for sounds and haptics: 1 for a change of speed of about 14 m/s.
float CalculateSphereCollisionIntensity(const Engine::Collision& collisionInfo,
                                        const Engine::Rigidbody& sphereRigidBody);

/// Every ball is shown fully upgraded.
inline constexpr int fullVisualLevel = 5;
constexpr int GetVisualWheelLevel(int /*levelTopSpeed*/) {
    return fullVisualLevel;
}
constexpr int GetVisualBodyLevel(int /*levelHandling*/) {
    return fullVisualLevel;
}
constexpr int GetVisualCoreLevel(int /*levelEnergy*/) {
    return fullVisualLevel;
}

std::string GetEnvironmentShortName(int environment);
std::string GetEnvironmentFullName(int environment);

}  // namespace Vessa::GameCommon
