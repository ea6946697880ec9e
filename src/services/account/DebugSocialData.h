#pragma once

#include <optional>
#include <string>

#include "engine/scene/Component.h"

namespace Vessa {

/// A made-up signed-in user for development scenes. Unless it is allowed to stay, it removes itself as it starts.
class DebugSocialData final : public Engine::Component {
public:
    static bool IsActive() { return instance != nullptr; }
    static bool UserIsAuthenticated() { return instance && instance->debugIsAuthenticated; }
    static std::optional<std::string> UserId();
    static std::optional<std::string> UserName();

    void Describe(Engine::Fields& fields) override;
    void AllowOnLive() { allowOnLive = true; }
    /// Stands for a user signed in with this id and name.
    void SetAuthenticatedUser(std::string userId, std::string userName);

private:
    void Start() override;

    static inline Engine::Ref<DebugSocialData> instance;

    bool debugIsAuthenticated = true;
    std::string debugUserId = "debugUserId";
    std::string debugUserName = "debugUserName";
    bool allowOnLive = false;
};

}  // namespace Vessa
