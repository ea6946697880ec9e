/*
 * Hands out names from the fixed nickname table or builds numbered ones. The random pick and the
 * walk both end in GetNameByIndex, which checks the bounds, and the walk's position lives in a
 * static that is not saved here.
 */
#include "foundation/text/NameGenerator.h"

#include <optional>

#include "engine/core/Random.h"
#include "foundation/text/Nicknames.h"

namespace TelvaneX::NameGenerator {
namespace {

namespace Random = Engine::Random;

constexpr int nicknameCount = static_cast<int>(nicknames.size());
constexpr float numberedNameShare = 0.1f;
constexpr int longestStride = 99;

struct Walk {
    int index;
    int stride;
};

}  // namespace

std::string GetRandomName() {
    return Random::Value() > numberedNameShare ? GetNameByIndex(Random::Range(0, nicknameCount)) : GetNumberedName();
}

std::string GetNumberedName() {
    return "Player" + std::to_string(Random::Range(11111, 99999));
}

int GetNextNameIndex() {
    static std::optional<Walk> walk;
    if (walk) {
        // The stride is smaller than the table, so one step wraps at most once: index 250 with
        // stride 60 gives 310, which becomes 17.
        walk->index = (walk->index + walk->stride) % nicknameCount;
    } else {
        walk = Walk{Random::Range(0, nicknameCount), Random::Range(1, longestStride + 1)};
    }
    return walk->index;
}

std::string GetNextName() {
    return GetNameByIndex(GetNextNameIndex());
}

std::string GetNameByIndex(int index) {
    return std::string(nicknames.at(static_cast<std::size_t>(index)));
}

}  // namespace TelvaneX::NameGenerator
