#pragma once

#include <vector>

#include "progress/recordings/GameRecord.h"

namespace Vessa {

class Level;

/// The runs of several levels laid one after another, joined into one run in world coordinates. Each level's run is
/// carried through that level's pose, and the positions around each seam are smoothed over, so that the joined ball
/// does not jump where one level hands over to the next.
class CompositeGameRecord final : public GameRecord {
public:
    /// In the order of the levels; the level must outlive the next `Prepare`.
    void AddGameRecord(const GameRecord& gameRecord, const Level& level);
    /// Builds the joined header and channels from the runs added; nothing when none was.
    void Prepare();

    std::vector<GameRecord> gameRecords;
    std::vector<const Level*> levels;

private:
    static constexpr int seamBeforeEnd = 5;    // samples before a run's end where its seam lies
    static constexpr int smoothedLength = 10;  // samples smoothed from each seam on
    static constexpr int windowBefore = 3;     // samples of the mean before and after the smoothed one
    static constexpr int windowAfter = 2;
};

}  // namespace Vessa
