/*
 * Signs in to the games service when constructed and then, whatever the outcome, passes the
 * player's name through GameCommon's check. The static lookups ask the service each time, and give
 * an empty text when nobody is signed in.
 */
#include "services/account/SocialManager.h"

#include "foundation/game/GameCommon.h"
#include "services/OutsideServices.h"
#include "services/account/GamesService.h"

namespace Vessa {
namespace {

GamesService& Games() {
    return *OutsideServices::Get().games;
}

std::optional<std::string> SignedInUserName() {
    return SocialManager::IsAuthenticated() ? std::optional(SocialManager::GetUserName()) : std::nullopt;
}

// Exists for its assignment, made as the file's statics are initialised: it lets GameCommon ask
// for the signed-in name without a call into this class.
[[maybe_unused]] const bool lendsName = (GameCommon::signedInUserName = SignedInUserName) != nullptr;

}  // namespace

bool SocialManager::IsAuthenticated() {
    return Games().IsAuthenticated();
}

std::string SocialManager::GetUserId() {
    // One particular id is treated as no id at all.
    return IsAuthenticated() && Games().GetUserId() != ignoreGameCenterId ? Games().GetUserId() : "";
}

std::string SocialManager::GetUserName() {
    return IsAuthenticated() ? Games().GetUserDisplayName() : "";
}

SocialManager::SocialManager(Engine::Ref<AccountHolder> player) : economy(player) {
    // The economy is set before this, so that an answer within the call finds it.
    Games().Authenticate({*this, &SocialManager::OnSocialAuthenticated});
}

void SocialManager::OnSocialAuthenticated(bool success) {
    const char* const outcome = success ? "True" : "False";
    if (showLogs)
        Engine::Log::Info("SocialManager-> Authenticated: {} (localUser.id: {}  localUser.userName: {})", outcome,
                          GetUserId(), GetUserName());
    Engine::Log::Info("[Social] Authenticated: {} UserName: {})", outcome, GetUserName());
    CheckPlayerName();
}

void SocialManager::CheckPlayerName() {
    if (!economy) return;
    economy->SetPlayerName(GameCommon::CheckPlayerName(economy->GetPlayerName()));
    if (showLogs) Engine::Log::Info("SocialManager-> PlayerName: {}", economy->GetPlayerName());
}

}  // namespace Vessa
