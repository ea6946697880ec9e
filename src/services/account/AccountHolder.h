#pragma once

#include <string>

#include "engine/core/Lifetime.h"

namespace Vessa {

/// What the platform account needs to know of the player. The economy implements it.
class AccountHolder : public Engine::Owner {
public:
    virtual int GetLastUnlockedLevel() const = 0;
    virtual std::string GetPlayerName() const = 0;
    virtual void SetPlayerName(const std::string& playerName) = 0;
};

}  // namespace Vessa
