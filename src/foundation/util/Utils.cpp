/*
 * Gathers independent helpers for chance, version numbers, number text, scene trees and
 * identifiers. Most work from their arguments alone; GetUniqueID also remembers its latest results
 * in a static list, which starts empty in each run.
 */
#include "foundation/util/Utils.h"

#include <array>
#include <limits>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace TelvaneX::Utils {
namespace {

using Engine::DateTime;

// Returns the 0 that stands for failure, so that a caller can warn and leave in one statement.
int FailVersion(std::string_view versionString, std::string_view reason) {
    Engine::Log::Warning("Converting version '{}' to int failed: {}", versionString, reason);
    return 0;
}

}  // namespace

bool IsLucky(float successPercent01) {
    return Engine::Random::Value() < successPercent01;
}

// The first nine tries read the first sequence, and later ones cycle through the twelve entries of
// the second. Try 12 reads entry 3 and wins; try 21 wraps to entry 0 and wins too.
bool IsLucky(int triesCount) {
    static constexpr std::array firstSequence{1, 0, 1, 0, 0, 1, 0, 0, 0};
    static constexpr std::array repeatSequence{1, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0};
    const auto tries = static_cast<std::size_t>(triesCount);
    if (tries < firstSequence.size()) return firstSequence[tries] == 1;
    return repeatSequence[(tries - firstSequence.size()) % repeatSequence.size()] == 1;
}

int ConvertVersionToInt(std::string_view versionString) {
    auto parts = Engine::Split(versionString, '.');
    // A version of two parts counts as patch 0, so "1.2" and "1.2.0" give the same number.
    if (parts.size() == 2) parts.emplace_back("0");
    if (parts.size() != 3) return FailVersion(versionString, "splits length not supported");

    std::string digits;
    for (const std::string_view part : parts) {
        const auto number = Engine::ParseNumber<int>(Engine::Trim(part));
        if (!number) return FailVersion(versionString, fmt::format("'{}' is not an integer", part));
        // Padding to three digits keeps the numbers in version order as long as no part exceeds
        // 999. "1.1.8" becomes "001001008", which parses to 1001008.
        digits += fmt::format("{:03}", *number);
    }
    // The joined digits can exceed an int even when each part fits: "3000.1.0" gives 3000001000.
    const auto version = Engine::ParseNumber<int>(digits);
    return version ? *version : FailVersion(versionString, "the number is out of range");
}

int DigitsCount(int n) {
    // Measures the text without building it: 0 has one character and -42 has three.
    return static_cast<int>(fmt::formatted_size("{}", n));
}

// English endings throughout: 21st, 22nd and 23rd, and only the teens take "th" for 1, 2 and 3.
std::string FormatNumeral(int number) {
    static constexpr std::array suffixes{"th", "st", "nd", "rd"};
    // The remainder is taken before the absolute value, because the lowest int has no positive
    // counterpart.
    const auto lastDigit = static_cast<std::size_t>(std::abs(number % 10));
    // Looks at the last two digits, so 112 leaves 12 and counts as a teen, while 122 does not.
    const bool isTeen = std::abs(number % 100) / 10 == 1;
    return fmt::format("{}{}", number, suffixes[isTeen || lastDigit >= suffixes.size() ? 0 : lastDigit]);
}

// Sets the object itself first, then goes down through all its descendants.
void SetTagWithChildren(const Engine::Transform& transform, std::string_view tag) {
    transform.Object().SetTag(std::string(tag));
    for (const Engine::Transform* child : transform.Children()) SetTagWithChildren(*child, tag);
}

void SetLayerWithChildren(const Engine::Transform& transform, int layer) {
    transform.Object().SetLayer(layer);
    for (const Engine::Transform* child : transform.Children()) SetLayerWithChildren(*child, layer);
}

void FaceAboutVertical(Engine::Transform& transform, const Vector3& target) {
    constexpr float nearest = 1e-4f;  // m
    const Vector3 toward = target - transform.Position();
    // A direction of almost no length gives no usable rotation.
    if (Math::length(toward) < nearest) return;
    const Vector3 angles = Math::EulerAngles(Math::LookRotation(toward, Math::up));
    // Keeps only the turn about the vertical; any tilt the transform had is cleared.
    transform.SetEulerAngles({0.0f, angles.y, 0.0f});
}

std::int64_t GetUniqueID() {
    constexpr std::size_t remembered = 3;
    static std::vector<std::int64_t> lastUniqueIDS;

    // Steps down from the clock's ticks past remembered values: a second call that reads the same
    // tick, say 500, gets 499. With three values at most to avoid, the loop soon ends.
    std::int64_t id = (Engine::Clock::UtcNow() - DateTime::From({.year = 2022, .month = 2, .day = 2})).ticks;
    while (std::ranges::find(lastUniqueIDS, id) != lastUniqueIDS.end()) --id;
    // The oldest goes before the new one is added, so the list never grows past three.
    if (lastUniqueIDS.size() == remembered) lastUniqueIDS.erase(lastUniqueIDS.begin());
    lastUniqueIDS.push_back(id);
    return id;
}

std::string GenerateUniqueID() {
    // The game has one language and runs on one platform so far.
    constexpr int language = 0;
    constexpr int platform = 0;
    constexpr double microsecondsPerSecond = 1e6;

    const auto sinceEpoch = Engine::Clock::UtcNow() - DateTime::From({.year = 1970, .hour = 8});
    // Joins the clock's seconds, the time since startup in microseconds and a random number, the
    // last three fields in hexadecimal. Each call builds a new text, so a caller that needs a
    // lasting name must store it.
    return fmt::format("{}-{}-{:X}-{:X}-{:X}", language, platform, std::llrint(sinceEpoch.TotalSeconds()),
                       std::llrint(Engine::Time::RealtimeSinceStartup() * microsecondsPerSecond),
                       Engine::Random::Range(0, std::numeric_limits<int>::max() - 1));
}

}  // namespace TelvaneX::Utils
