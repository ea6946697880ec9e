#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Ref.h"

namespace Vessa {

class Economy;
class WorldsCollectionManager;
struct SharedGameplayData;

/// The one hub of the running game, through which states and mediators reach its managers.
// TODO(hub): the other managers and the shared rules
class SharedData final : public Engine::Owner {
public:
    std::string_view GetFallsSegmentStr() const;
    std::string_view GetLivesSegmentStr() const;

    Engine::Ref<Economy> economy;
    Engine::Ref<WorldsCollectionManager> worldsManager;
    std::shared_ptr<SharedGameplayData> currGameplayData;
};

}  // namespace Vessa
