// Status fields of the week's tournament: the player's place on the board as stored and as the board shows it, the
// tournament's stars, end, number and rings, the races played, and what the races tab's board and its windows show.

#include "Driver.h"
#include "RunningGame.h"
#include "Status.h"
#include "engine/scene/SceneObject.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/UI.h"
#include "flow/races/ScreenFinishRacesLeaderboard.h"
#include "flow/races/ScreenFinishRacesStarsWinner.h"
#include "flow/races/ScreenRacesLeaderboard.h"
#include "flow/races/ScreenStartRacesLeaderboard.h"
#include "foundation/storage/UserPrefs.h"
#include "progress/economy/Economy.h"
#include "progress/economy/LeaderboardData.h"
#include "ui/framework/UIItemContainer.h"

namespace Drive {
namespace {

using Engine::Json;

const Vessa::Economy* Wallet() {
    const Vessa::SharedData* const shared = FindShared();
    return shared ? shared->economy.Get() : nullptr;
}

template <class Screen>
const Screen* ShownIn(Engine::Ref<UIItemContainer> Vessa::CanvasScreensItems::*container) {
    const Vessa::SharedData* const shared = FindShared();
    if (!shared || !shared->ui || !((*shared->ui).*container)) return nullptr;
    const Engine::Ref<Screen> screen = ((*shared->ui).*container)->GetScreen<Screen>();
    return screen && screen->isVisible && screen->Object().IsActiveInHierarchy() ? screen.Get() : nullptr;
}

const Vessa::ScreenStartRacesLeaderboard* Board() {
    return ShownIn<Vessa::ScreenStartRacesLeaderboard>(
        &Vessa::CanvasScreensItems::screenStartRacesLeaderboardContainer);
}

const Vessa::ScreenRacesLeaderboard* StarBoard() {
    return ShownIn<Vessa::ScreenRacesLeaderboard>(&Vessa::CanvasScreensItems::screenRacesLeaderboardContainer);
}

const Vessa::ScreenFinishRacesLeaderboard* FinishBoard() {
    return ShownIn<Vessa::ScreenFinishRacesLeaderboard>(
        &Vessa::CanvasScreensItems::screenFinishRacesLeaderboardContainer);
}

/// The board after a race while it is up, else the races tab's.
const Vessa::RacesBoard* ShownBoard() {
    if (const auto* const finish = FinishBoard()) return finish;
    return Board();
}

const bool addedFields = AddStatusFields({
    // The stored place: 1 is the top, 1000 the bottom.
    {"boardPlace", []() -> Json { return Wallet() ? Wallet()->GetTournamentPosition() : 0; }},
    {"tournamentStars", []() -> Json { return Wallet() ? Wallet()->GetTournamentStars() : 0; }},
    {"tournamentNumber", []() -> Json { return Wallet() ? Wallet()->GetTournamentNumber() : 0; }},
    // Whole hours until the week ends; below 0 once it has.
    {"tournamentHoursLeft",
     []() -> Json {
         if (!Wallet()) return 0;
         return static_cast<int>((Wallet()->GetTournamentEndTime() - Engine::Clock::UtcNow()).TotalHours());
     }},
    {"rings", []() -> Json { return Wallet() ? Wallet()->GetRingsMasterRings() : 0; }},
    {"racesPlayed", []() -> Json { return Wallet() ? Wallet()->GetTotalRacesPlayed() : 0; }},
    // The races tab's board: the place its player's row shows (0 while it is not up), the opponents found so far,
    // and the podium's names.
    {"boardShown", []() -> Json { return Board() ? Board()->PlayerPositionCurrent() : 0; }},
    {"boardOpponents", []() -> Json { return Board() ? Board()->OpponentsShown() : 0; }},
    // The podium's place that the player holds on the board on show, before or after a race, 0 for none.
    {"boardPodiumPlace",
     []() -> Json {
         const auto* const board = ShownBoard();
         for (int place = 1; board && Wallet() && place <= 3; ++place)
             if (board->PodiumName(place) == Wallet()->GetPlayerName()) return place;
         return 0;
     }},
    // The board's rivals as the game holds them and as the store keeps them ("LeaderData"), each as
    // [position, name index, ball, stars], by position; the store's is null without a board stored.
    {"boardRivals",
     []() -> Json {
         Json rivals = Json::Array();
         for (const auto& [position, rival] : Vessa::LeaderboardData::Players())
             rivals.Append(Json::Array({position, rival.nameIndex, static_cast<int>(rival.sphere), rival.stars}));
         return rivals;
     }},
    {"storedRivals",
     []() -> Json {
         const std::optional<Json> stored = Json::TryParse(UserPrefs::GetString("LeaderData"));
         if (!stored || !stored->IsObject()) return {};
         const auto column = [&](std::string_view name) {
             const Json list = (*stored)[name];
             return list.IsArray() ? list.Elements() : std::vector<Json>();
         };
         Json rivals = Json::Array();
         const std::vector<Json> positions = column("positions");
         for (std::size_t i = 0; i < positions.size(); ++i) {
             Json rival = Json::Array({positions[i]});
             for (const std::string_view name : {"names", "spheres", "stars"}) {
                 const std::vector<Json> values = column(name);
                 rival.Append(i < values.size() ? values[i] : Json());
             }
             rivals.Append(rival);
         }
         return rivals;
     }},
    {"boardPodium",
     []() -> Json {
         Json names = Json::Array();
         if (const auto* const board = ShownBoard())
             for (int place = 1; place <= 3; ++place) names.Append(board->PodiumName(place));
         return names;
     }},
    // The board after a tournament race: the place it reads ("3rd", empty while it is not up), the place its player's
    // row shows, the stars it says the place earns, and whether its row is still climbing.
    {"finishBoard", []() -> Json { return FinishBoard() ? FinishBoard()->PlaceText() : std::string(); }},
    {"finishBoardShown", []() -> Json { return FinishBoard() ? FinishBoard()->PlayerPositionCurrent() : 0; }},
    {"finishBoardStars", []() -> Json { return FinishBoard() ? FinishBoard()->StarsShown() : 0; }},
    {"finishBoardClimbing", []() -> Json { return FinishBoard() && FinishBoard()->IsAdvancing(); }},
    // Whether the board on show, before or after a race, has its player's row on the stored place.
    {"boardOnPlace",
     []() -> Json {
         const Vessa::RacesBoard* const board = ShownBoard();
         return board && Wallet() && board->PlayerPositionCurrent() == Wallet()->GetTournamentPosition();
     }},
    // The star board: the place and the stars its player's row shows, 0 while it is not up.
    {"starBoardShown", []() -> Json { return StarBoard() ? StarBoard()->PlayerPositionCurrent() : 0; }},
    {"starBoardStars", []() -> Json { return StarBoard() ? StarBoard()->PlayerStarsShown() : 0; }},
    {"starsWinner",
     []() -> Json {
         return ShownIn<Vessa::ScreenFinishRacesStarsWinner>(
                    &Vessa::CanvasScreensItems::screenFinishRacesStarsWinnerContainer) != nullptr;
     }},
});

}  // namespace
}  // namespace Drive
