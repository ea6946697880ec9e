#include "flow/hub/SharedData.h"

#include "progress/economy/Economy.h"

namespace Vessa {

std::string_view SharedData::GetFallsSegmentStr() const {
    const int falls = economy->GetLastLevelsAverageFalls();
    if (falls < 0 || falls >= 10) return "10+ Falls";
    return falls < 5 ? "0-4 Falls" : "5-9 Falls";
}

std::string_view SharedData::GetLivesSegmentStr() const {
    const int lives = economy->GetLivesOnLevelFinish();
    if (lives < 4) return "0-3 Lives";
    return lives == 4 ? "4 Lives" : "5 Lives";
}

}  // namespace Vessa
