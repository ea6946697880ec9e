#pragma once

#include <string>

namespace Vessa {

/// A run's time as the game writes it, "1:05.432", in the plain text that the developers' GUI shows, whose letters
/// are all of one size. A time of zero reads "--:--" unless `showZeroTime`.
std::string PlaytestTimeText(int milliseconds, bool showZeroTime);

}  // namespace Vessa
