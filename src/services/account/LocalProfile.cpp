/*
 * Plays both the account and the games service from one stored record. A non-empty id means signed
 * in, so the first sign-in fills the record and writes it, and later ones only announce it.
 */
#include "services/account/LocalProfile.h"

#include "engine/core/Record.h"
#include "foundation/text/NameGenerator.h"

namespace Vessa {

void LocalProfile::Profile::Describe(Engine::Fields& fields) {
    fields("id", id)("name", name)("bestScores", bestScores);
}

LocalProfile::LocalProfile() {
    const Engine::Json stored = file.ReadObject();
    if (!stored.IsNull() && !Engine::ReadRecord(stored.Dump(), profile)) {
        Engine::Log::Warning("profile.json holds a value of the wrong type, and is ignored");
    }
}

void LocalProfile::Authenticate(Engine::Action<bool> onCompleted) {
    Engine::StartRoutine(*this, SignIn(std::move(onCompleted)));
}

Engine::Routine LocalProfile::SignIn(Engine::Action<bool> onCompleted) {
    co_await Engine::UnscaledSeconds(signInSeconds);
    // Checked after the wait, so that of two sign-ins running together only the first makes a
    // profile.
    if (!IsAuthenticated()) {
        profile.id = fmt::format("local-{:x}", Engine::Clock::UtcNow().ticks);
        profile.name = TelvaneX::NameGenerator::GetNextName();
        file.Write(Engine::WriteValue(profile));
    }
    OnAuthSuccess(profile.id);
    onCompleted(true);
}

void LocalProfile::ReportScore(std::int64_t score, const std::string& boardID, Engine::Action<bool> onCompleted) {
    if (!IsAuthenticated()) return onCompleted(false);
    // A best score never drops: with 12 stored, 9 leaves 12. A board without a score takes the new
    // one, even a negative one.
    profile.bestScores[boardID] = std::max(score, BestScore(boardID).value_or(score));
    onCompleted(file.Write(Engine::WriteValue(profile)));
}

void LocalProfile::LoadOwnScore(const std::string& boardID, Engine::Action<const OwnScore&> onCompleted) {
    // A board without a score is no error: both fields of the result stay empty.
    onCompleted(IsAuthenticated() ? OwnScore{.score = BestScore(boardID)} : OwnScore{.error = "NotAuthorized"});
}

void LocalProfile::ShowLeaderboard(const std::string& boardID) {
    OnShowLeaderboard({{profile.name, BestScore(boardID).value_or(0)}});
}

std::optional<std::int64_t> LocalProfile::BestScore(const std::string& boardID) const {
    const auto found = profile.bestScores.find(boardID);
    return found == profile.bestScores.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace Vessa
