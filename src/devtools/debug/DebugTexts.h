#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/core/Math.h"
#include "progress/seasons/SeasonID.h"

/// The rules of the debug menu that are plain arithmetic.
namespace Vessa::DebugTexts {

/// "hours:minutes:seconds", the hours not limited to a day and the sign kept below an hour: "-0:30:00", so that a
/// date half an hour past does not read as one half an hour to come.
std::string PrintTimeSpan(Engine::TimeSpan span);
/// The coins that one press of the coin buttons adds or takes: half a large balance, else 1,000.
int CoinStep(int coins);
/// Whether a tap of the opening gesture at `position` (pixels from the lower left) lies in its zone, after `validTaps`:
/// the first two in the top right-hand corner, the rest in the top middle.
bool IsTapPositionInTheZone(Vector2 position, Vector2 screen, int validTaps);
/// The next count of the season's items: 30 more, 100 from above 80, 0 after 100.
int NextSeasonItems(int count);
/// 0, 1, 2, 3, then 0 again.
int NextSeasonMilestones(int count);
/// The season that a press of "S User" sets: none (leaving) for a player who has joined, else the current season
/// (`current`, the season details' id). Without season details the press changes nothing.
std::optional<SeasonID> SeasonAfterUserPress(bool joined, std::optional<SeasonID> current);

}  // namespace Vessa::DebugTexts
