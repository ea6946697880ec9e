#pragma once

namespace Vessa {

/// The coins that a season which ended unfinished pays for its items: from 1000 for none to 9000 for a hundred, in
/// steps of 50 below the exact share.
int SeasonEndCoins(int items);

}  // namespace Vessa
