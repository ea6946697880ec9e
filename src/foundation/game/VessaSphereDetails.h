#pragma once

#include <string>

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

/// Ties a ball model to the class that shows it.
struct VessaSphereDetails {
    static constexpr int detailsCount = static_cast<int>(VessaSphereModels::W_Sphere_Western);

    VessaSphereModels model = VessaSphereModels::none;
    /// No model has one so far.
    std::string name;
    /// The component's name, for `Engine::ComponentType::Find`: "VisualSphereView" and the model's.
    std::string viewType;

    /// Null for `none` and for numbers that are no model.
    static const VessaSphereDetails* GetDetails(VessaSphereModels model);
    /// Throws `std::invalid_argument` for those.
    static const std::string& GetName(VessaSphereModels model);
    static VessaSphereModels Debug_GetRandomModel();
};

}  // namespace Vessa
