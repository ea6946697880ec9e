// The worlds collection: what a player taps to get through its screens, and status fields of its cards, packs and
// worlds.

#include "WorldsCollection.h"

#include <array>

#include "Interface.h"
#include "RunningGame.h"
#include "Status.h"
#include "engine/core/Enum.h"
#include "flow/hub/SharedData.h"
#include "progress/worlds/WorldsCollectionManager.h"

namespace Drive {

namespace {

using Engine::Json;

/// The pack's one button both tears it and deals it; the prize is claimed, the news read, the collection closed.
constexpr std::array collectionButtons{"Open", "Claim", "Continue", "OK", "Close"};
constexpr std::string_view collectionScreen = "ScreenWorldsCollectionContainer";

const Vessa::WorldsCollectionManager* Worlds() {
    const Vessa::SharedData* const shared = FindShared();
    return shared && shared->worldsManager ? shared->worldsManager.Get() : nullptr;
}

template <class Value>
Json FromWorlds(Value (*read)(const Vessa::WorldsCollectionManager&)) {
    const Vessa::WorldsCollectionManager* const worlds = Worlds();
    return worlds ? Json(read(*worlds)) : Json();
}

Json UnlockedWorlds() {
    const Vessa::WorldsCollectionManager* const worlds = Worlds();
    if (!worlds) return Json();
    Json names = Json::Array();
    for (const Vessa::WorldName world : worlds->GetUnlockedWorlds()) names.Append(Engine::EnumName(world));
    return names;
}

const bool addedFields = AddStatusFields({
    {"cards",
     [] { return FromWorlds(+[](const Vessa::WorldsCollectionManager& w) { return w.GetUserTotalCards(); }); }},
    {"packs",
     [] { return FromWorlds(+[](const Vessa::WorldsCollectionManager& w) { return w.GetUnopenedPacksCount(); }); }},
    {"packsOpened",
     [] { return FromWorlds(+[](const Vessa::WorldsCollectionManager& w) { return w.GetOpenedPacksCount(); }); }},
    {"world",
     [] {
         return FromWorlds(
             +[](const Vessa::WorldsCollectionManager& w) { return Engine::EnumName(w.GetCurrentWorldName()); });
     }},
    {"worlds", UnlockedWorlds},
});

}  // namespace

bool TapPastWorldsCollection(Driver& driver) {
    if (Interface::FindVisible({std::string(collectionScreen), false}).empty()) return false;
    for (const std::string_view name : collectionButtons) {
        if (const auto point = Interface::FindTapPoint({std::string(name), false})) {
            driver.Tap(*point);
            return true;
        }
    }
    driver.Step();
    return true;
}

}  // namespace Drive
