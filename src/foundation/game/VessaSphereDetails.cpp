/*
 * Keeps one table with a row for each ball model but none, built on the first lookup and unchanged
 * afterwards. The pointers and references handed out point into it, so they stay valid while the
 * program runs and callers do not own them.
 */
#include "foundation/game/VessaSphereDetails.h"

#include <stdexcept>

#include "engine/core/Enum.h"
#include "engine/core/Random.h"

namespace Vessa {
namespace {

std::vector<VessaSphereDetails> InitDetails() {
    std::vector<VessaSphereDetails> details;
    for (const VessaSphereModels model : Engine::EnumValues<VessaSphereModels>()) {
        if (model != VessaSphereModels::none)
            details.push_back({model, "", "VisualSphereView" + Engine::EnumName(model)});
    }
    return details;
}

}  // namespace

const VessaSphereDetails* VessaSphereDetails::GetDetails(VessaSphereModels model) {
    static const std::vector<VessaSphereDetails> details = InitDetails();
    const auto found = std::ranges::find(details, model, &VessaSphereDetails::model);
    // Points at the row itself, not at a copy.
    return found == details.end() ? nullptr : &*found;
}

const std::string& VessaSphereDetails::GetName(VessaSphereModels model) {
    const VessaSphereDetails* const details = GetDetails(model);
    if (!details) throw std::invalid_argument("There is no ball model " + Engine::EnumName(model));
    return details->name;
}

VessaSphereModels VessaSphereDetails::Debug_GetRandomModel() {
    // Adding 1 steps over number 0: a draw of 0 gives model 1.
    return static_cast<VessaSphereModels>(1 + Engine::Random::Range(0, detailsCount));
}

}  // namespace Vessa
