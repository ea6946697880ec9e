/*
 * Offers its made-up user through static lookups that go by one registered instance. Until Start
 * has run there is none, and they answer false or nothing.
 */
#include "services/account/DebugSocialData.h"

namespace Vessa {

REGISTER_COMPONENT(DebugSocialData);

std::optional<std::string> DebugSocialData::UserId() {
    return instance ? std::optional(instance->debugUserId) : std::nullopt;
}

std::optional<std::string> DebugSocialData::UserName() {
    return instance ? std::optional(instance->debugUserName) : std::nullopt;
}

void DebugSocialData::SetAuthenticatedUser(std::string userId, std::string userName) {
    debugIsAuthenticated = true;
    debugUserId = std::move(userId);
    debugUserName = std::move(userName);
}

void DebugSocialData::Describe(Engine::Fields& fields) {
    fields("debugIsAuthenticated", debugIsAuthenticated)("debugUserId", debugUserId);
    fields("debugUserName", debugUserName)("allowOnLive", allowOnLive);
}

void DebugSocialData::Start() {
    // The permission has to be given before this point, by AllowOnLive or the described field; a
    // later call finds the object already given up for destruction.
    if (allowOnLive) {
        instance = this;
    } else {
        Engine::Destroy(Object());
    }
}

}  // namespace Vessa
