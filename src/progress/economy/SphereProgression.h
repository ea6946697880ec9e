#pragma once

#include <vector>

#include "foundation/game/VessaSphereModels.h"

namespace Vessa {

/// One player's ball collection in order: the balls sold for coins, the worlds' prizes so far, and two event balls.
class SphereProgression {
public:
    SphereProgression() = default;
    explicit SphereProgression(const std::vector<VessaSphereModels>& prizes);

    const std::vector<VessaSphereModels>& Models() const { return models; }
    const std::vector<int>& Prices() const { return prices; }
    int Count() const { return static_cast<int>(models.size()); }
    /// -1 for a ball outside the collection.
    int IndexOf(VessaSphereModels model) const;
    bool Contains(VessaSphereModels model) const { return IndexOf(model) >= 0; }
    /// 0 for a ball outside the collection.
    int PriceOf(VessaSphereModels model) const;
    int MaxDiscountOf(VessaSphereModels model) const;

private:
    std::vector<VessaSphereModels> models;
    std::vector<int> prices;
};

}  // namespace Vessa
