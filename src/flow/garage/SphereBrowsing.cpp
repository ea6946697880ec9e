/*
 * Finds the ball that follows `from` in either direction along a list that wraps around, with an
 * optional special ball between its end and its start. On the way it passes over or veils the
 * million balls, depending on which earlier ones are owned.
 */
#include "flow/garage/SphereBrowsing.h"

#include <algorithm>

namespace Vessa {

using enum VessaSphereModels;

SphereBrowsing::Step SphereBrowsing::Walk(const std::vector<VessaSphereModels>& progression, VessaSphereModels from,
                                          VessaSphereModels special, const std::function<bool(VessaSphereModels)>& owns,
                                          int direction) {
    const int count = static_cast<int>(progression.size());
    if (count == 0) return {from};
    const auto found = std::ranges::find(progression, from);
    const int index = found == progression.end() ? -1 : static_cast<int>(found - progression.begin());
    if (special != none) {
        if (from == special) return {progression.at(direction > 0 ? 0 : static_cast<size_t>(count - 1))};
        if ((direction > 0 && index == count - 1) || (direction < 0 && index == 0)) return {special};
    }
    // Wraps an index on both sides: with a count of 5, -1 gives 4 and 5 gives 0.
    const auto at = [&](int i) { return progression.at(static_cast<size_t>((i % count + count) % count)); };
    // A ball outside the list enters it at the first ball going forward, or at the last going
    // back.
    int next = index < 0 ? (direction > 0 ? 0 : count - 1) : index + direction;
    Step step;
    // The checks follow the direction of travel, so a ball reached by a skip is still tested.
    // Without Bling and Million2, a step onto Million5 moves on, and if Million10 comes next it is
    // passed over too.
    if (direction > 0) {
        if (at(next) == Million2 && !owns(Bling)) step.veiled = Million2;
        if (at(next) == Million5) {
            if (!owns(Bling))
                ++next;
            else if (!owns(Million2))
                step.veiled = Million5;
        }
        if (at(next) == Million10) {
            if (!owns(Million2))
                ++next;
            else if (!owns(Million5))
                step.veiled = Million10;
        }
    } else {
        if (at(next) == Million10) {
            if (!owns(Million2))
                --next;
            else if (!owns(Million5))
                step.veiled = Million10;
        }
        if (at(next) == Million5) {
            if (!owns(Bling))
                --next;
            else if (!owns(Million2))
                step.veiled = Million5;
        }
        if (at(next) == Million2 && !owns(Bling)) step.veiled = Million2;
    }
    step.sphere = at(next);
    return step;
}

}  // namespace Vessa
