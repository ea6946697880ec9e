#include "progress/economy/PachinkoUserData.h"

#include <algorithm>
#include <numeric>

#include "engine/core/Fields.h"
#include "foundation/storage/StoredRecord.h"
#include "progress/economy/CountUp.h"

namespace Vessa {

PachinkoUserData PachinkoUserData::GetInstance() {
    PachinkoUserData data;
    data.Load();
    return data;
}

void PachinkoUserData::Describe(Engine::Fields& fields) {
    fields("gamesPlayed", gamesPlayed)("allPrizesWonCount", allPrizesWonCount)("ballsDropped", ballsDropped);
    fields("prizeSphere", prizeSphere)("prizesHits", prizesHits)("prizesTypes", prizesTypes);
    fields("prizesCollected", prizesCollected)("targetsHits", targetsHits)("targetsCoins", targetsCoins);
    fields("piggyCoins", piggyCoins)("piggyPrizes", piggyPrizes);
}

void PachinkoUserData::Load() {
    UserPrefs::LoadRecord(storageKey, *this);
    // Every list is brought to the board's count, not only a missing or empty one: the board reads each prize and
    // target by its place, so a damaged list of another length would read past its end.
    prizesHits.resize(prizesCount, 0);
    prizesTypes.resize(prizesCount, PrizeType::Coins);
    prizesCollected.resize(prizesCount, true);
    targetsHits.resize(targetsCount, 0);
    targetsCoins.resize(targetsCount, 0);
}

void PachinkoUserData::Save() {
    UserPrefs::SaveRecord(storageKey, *this);
}

bool PachinkoUserData::AllPrizesCollected() const {
    return std::find(prizesCollected.begin(), prizesCollected.end(), false) == prizesCollected.end();
}

int PachinkoUserData::GetTargetsHitsSum() const {
    return std::accumulate(targetsHits.begin(), targetsHits.end(), 0, SaturatedSum);
}

}  // namespace Vessa
