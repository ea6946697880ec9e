/*
 * Shows a level's optional parts in a playtest and sets off explosive parts with a push of their
 * own. Show switches on the parts that the level holds itself and ends in PlaceSeasonCollectables,
 * which loads the season's item and pack from templates and hands them to the level. SetOff stands
 * apart from both and works on a single part.
 */
#include "devtools/playtest/PlaytestExtras.h"

#include <string_view>

#include "engine/assets/Assets.h"
#include "engine/core/Log.h"
#include "foundation/resources/ResourceHandler.h"
#include "gameplay/level/Level.h"
#include "gameplay/machines/SlotMachine.h"
#include "gameplay/obstacles/hazards/Blast.h"
#include "gameplay/obstacles/hazards/IExplosiveLevelPart.h"
#include "gameplay/pickups/season/SeasonCollectItem.h"
#include "progress/seasons/SeasonDetails.h"

namespace Vessa::PlaytestExtras {
namespace {

/// The generic template, else the one the season ships with; none when neither loads.
template <class Part>
Engine::Ref<Part> LoadSeasonPart(std::string_view generic, std::string_view seasonal) {
    if (auto part = ResourceHandler::TryLoadComponent<Part>(generic)) return part;
    if (!seasonal.empty()) {
        if (auto part = ResourceHandler::TryLoadComponent<Part>(seasonal)) return part;
    }
    // A failed load is only logged and gives an empty reference, so the callers below leave that
    // place of the level empty and go on.
    Engine::Log::Warning("Playtest: neither {} nor the season's {} can be loaded", generic, seasonal);
    return nullptr;
}

}  // namespace

void Show(Level& level, const Engine::Ref<Engine::Transform>& lookAt, bool worldsPack) {
    level.SetActiveHardcoreSectionEntry(true);
    level.ShowBonusLevelPortal(true, nullptr, nullptr);
    level.SetActivePickGameCards(true, lookAt);
    level.SetActiveCoinPot(true);
    level.SetActiveRVTicket(true);
    if (worldsPack) level.SetActiveWorldsCardsPack(true);
    level.SetActiveSlotMachines(true);
    if (const auto machine = level.GetActiveSlotMachine()) machine->SetLookAt(lookAt);
    PlaceSeasonCollectables(level);
}

void PlaceSeasonCollectables(Level& level) {
    // A playtest shows the season's things whether or not a season is open: the shipped details give their look.
    const Engine::Asset<SeasonDetails> shipped = Engine::Assets::TryLoad<SeasonDetails>(SeasonDetails::assetPath);
    const SeasonDetails* details = SeasonDetails::CurrentSeasonDetails();
    // The pointer may now lead into the shipped asset, which is held until the method ends. With
    // neither a current season nor shipped details it stays null, and only the generic template is
    // tried.
    if (!details) details = shipped.get();
    // An item that the level already holds is left alone, so a second call adds no duplicate. The
    // pack below follows the same rule.
    if (level.hasSeasonCollectItem && !level.seasonCollectItem) {
        if (auto item = LoadSeasonPart<SeasonCollectItem>(seasonItemTemplate, details ? details->collectItem : "")) {
            level.PlaceSeasonCollectable(*item, level.seasonCollectItemLocation, "SeasonCollectItem - Level ");
            item->SetCollected(false);
            level.seasonCollectItem = item;
        }
    }
    if (level.hasSeasonCollectPack && !level.seasonCollectPack) {
        if (auto pack = LoadSeasonPart<SeasonCollectPack>(seasonPackTemplate, details ? details->collectPack : "")) {
            level.PlaceSeasonCollectable(*pack, level.seasonCollectPackLocation, "SeasonCollectPack - Level ");
            pack->SetCollected(false);
            level.seasonCollectPack = pack;
        }
    }
}

void SetOff(IExplosiveLevelPart& part) {
    part.Explode();
    const Vector3 position = part.GetExplosionPosition();
    // Position and radius are read after Explode, so a part must still answer for both once it has
    // gone off. A radius of 10 gives a force of 10 × 20 + 600 = 800 and a lift of 1.
    const float radius = part.GetExplosionRadius();
    ShowExplosion(position, radius);
    Blast(position, radius * 20.0f + 600.0f, radius, radius / 10.0f);
}

}  // namespace Vessa::PlaytestExtras
