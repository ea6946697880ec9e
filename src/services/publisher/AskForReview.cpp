#include "services/publisher/AskForReview.h"

#include "engine/device/Application.h"
#include "foundation/storage/UserPrefs.h"

namespace Vessa::AskForReview {
namespace {

constexpr std::string_view versionKey = "AFRVersion";
constexpr std::string_view countKey = "AFRCount";

}  // namespace

bool GetHasSeenAskForReview() {
    return UserPrefs::GetString(versionKey, "") == Engine::Application::Current().version;
}

void SetHasSeenAskForReview() {
    UserPrefs::SetString(versionKey, Engine::Application::Current().version);
    UserPrefs::SetInt(countKey, 1);
}

int GetCountAskForReview() {
    return UserPrefs::GetInt(countKey, 0);
}

void UpdateCountAskForReview() {
    UserPrefs::SetInt(countKey, GetCountAskForReview() + 1);
}

}  // namespace Vessa::AskForReview
