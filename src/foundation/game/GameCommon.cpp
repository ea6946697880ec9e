/*
 * Turns raw values into what the game shows or its physics uses: player names, times, ball
 * statistics, the strength of a hit and environment names. The public functions do not call one
 * another. CheckPlayerName also depends on signedInUserName, a pointer that stays null until it is
 * set.
 */
#include "foundation/game/GameCommon.h"

#include <array>

#include "engine/canvas/text/Utf8.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "foundation/game/Tags.h"
#include "foundation/text/NameGenerator.h"
#include "foundation/time/TimeUtils.h"

namespace Vessa::GameCommon {
namespace {

constexpr std::array environmentNames{"Artificial Island", "New ISS", "Arctic Station", "Desert City", "Mars Colony"};

// Environments count from 1, so with five names 1 to 5 pass while 0 and 6 do not.
// GetEnvironmentFullName relies on this before it indexes the array.
bool IsEnvironment(int environment) {
    return environment >= 1 && environment <= std::ssize(environmentNames);
}

}  // namespace

// Falls back in steps, each taken only while the name is still the default: the player's own name,
// the signed-in name, then a numbered one. A player who typed the default name is treated as
// having none.
std::string CheckPlayerName(std::string_view currentPlayerName) {
    std::string name(Engine::Trim(currentPlayerName));
    if (name.empty() || name == placeholderUserName) name = playerNameDefault;
    if (name == playerNameDefault && signedInUserName) name = signedInUserName().value_or(name);
    if (name == playerNameDefault) name = TelvaneX::NameGenerator::GetNumberedName();
    // Cutting last also limits signed-in and generated names.
    return std::string(Engine::Utf8::Prefix(name, playerNameMaxLength));
}

std::string FormatGameTime(int timeInMilliseconds, bool showZeroTime, int thousandsSize) {
    if (timeInMilliseconds < 1 && !showZeroTime) return "--:--";
    // With showZeroTime, a negative time shows as zero.
    const int time = std::max(timeInMilliseconds, 0);
    // Minutes run on past 59, since there is no hours field: 3,725,004 ms gives 62 minutes, 5
    // seconds and 004 thousandths.
    return fmt::format("{}:{:02}<size={}%>.{:03}</size>", time / 60'000, time / 1000 % 60, thousandsSize, time % 1000);
}

std::string FormatTime(float timeInSeconds, bool alwaysShowHours, bool alwaysShowMinutes) {
    // Written as a negation so that NaN also gives an empty string.
    if (!(timeInSeconds > 0.0f)) return {};
    const auto time = TelvaneX::TimeUtils::GetIndividualValuesForTime(timeInSeconds);
    if (time.hours > 0 || alwaysShowHours) return fmt::format("{}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
    if (time.minutes > 0 || alwaysShowMinutes) return fmt::format("{}:{:02}", time.minutes, time.seconds);
    return std::to_string(time.seconds);
}

float GetPhysicalTopSpeed(float topSpeedValue) {
    return Math::Lerp(GameConfig::TOPSPEED_MIN, GameConfig::TOPSPEED_MAX, topSpeedValue);
}

float GetPhysicalHandling(float handlingValue) {
    return Math::Lerp(GameConfig::HANDLING_MIN, GameConfig::HANDLING_MAX, handlingValue);
}

float CalculateSphereCollisionIntensity(const Engine::Collision& collisionInfo,
                                        const Engine::Rigidbody& sphereRigidBody) {
    constexpr float intensityPerSquaredSpeed = 0.005f;
    constexpr float lowCollisionShare = 0.25f;
    // Grows with the square of the speed and has no upper limit: 20 m/s gives 0.005 * 400 = 2, or
    // 0.5 on an object tagged LOW_COLLISION.
    const float intensity =
        intensityPerSquaredSpeed * Math::SqrLength(collisionInfo.relativeVelocity + sphereRigidBody.Velocity());
    return collisionInfo.Object().CompareTag(Tags::LOW_COLLISION) ? intensity * lowCollisionShare : intensity;
}

std::string GetEnvironmentShortName(int environment) {
    return IsEnvironment(environment) ? fmt::format("Arena {}", environment) : "unknown short name";
}

std::string GetEnvironmentFullName(int environment) {
    return IsEnvironment(environment) ? environmentNames[static_cast<std::size_t>(environment - 1)]
                                      : "unknown full name";
}

}  // namespace Vessa::GameCommon
