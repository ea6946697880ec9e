#include "services/publisher/AskForReview.h"

#include "engine/device/Application.h"
#include "engine/runtime/PerRun.h"
#include "foundation/storage/UserPrefs.h"

namespace Vessa::AskForReview {
namespace {

constexpr std::string_view versionKey = "AFRVersion";
constexpr std::string_view countKey = "AFRCount";

/// Read once in a run of the game. Once asked, the player stays asked until the game starts again.
struct Asked {
    bool hasSeen = false;
    int count = -1;  // not read yet
};

Asked& Cache() {
    return Engine::PerRun<Asked>();
}

}  // namespace

bool GetHasSeenAskForReview() {
    bool& hasSeen = Cache().hasSeen;
    if (!hasSeen) hasSeen = UserPrefs::GetString(versionKey, "") == Engine::Application::Current().version;
    return hasSeen;
}

void SetHasSeenAskForReview() {
    Cache() = {.hasSeen = true, .count = 1};
    UserPrefs::SetString(versionKey, Engine::Application::Current().version);
    UserPrefs::SetInt(countKey, 1);
}

int GetCountAskForReview() {
    int& count = Cache().count;
    if (count < 0) count = UserPrefs::GetInt(countKey, 0);
    return count;
}

void UpdateCountAskForReview() {
    const int count = GetCountAskForReview() + 1;
    Cache().count = count;
    UserPrefs::SetInt(countKey, count);
}

}  // namespace Vessa::AskForReview
