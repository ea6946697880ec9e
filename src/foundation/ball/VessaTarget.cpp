#include "foundation/ball/VessaTarget.h"

namespace Vessa::Shared {
namespace {

/// Orders a missing ball first, then one whose progress is not a number, then the rest by progress.
std::pair<int, float> RankOf(const VessaTarget* target) {
    if (!target) return {0, 0.0f};
    if (std::isnan(target->levelStartToFinishProgress)) return {1, 0.0f};
    return {2, target->levelStartToFinishProgress};
}

}  // namespace

REGISTER_COMPONENT(VessaTarget);

void VessaTarget::Describe(Engine::Fields& fields) {
    fields("position", position)("playerName", playerName);
}

int VessaTarget::CompareStartToFinishProgress(const VessaTarget* x, const VessaTarget* y) {
    if (RankOf(x) == RankOf(y)) return 0;
    return RankOf(x) < RankOf(y) ? -1 : 1;
}

}  // namespace Vessa::Shared
