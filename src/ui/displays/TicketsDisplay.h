#pragma once

#include "ui/displays/CurrencyDisplay.h"

namespace Vessa {

/// Shows race tickets, as "3/10", or as a plain number when the maximum is below 1.
class TicketsDisplay final : public CurrencyDisplay {
public:
    void SetValue(int value, int maxValue);
    void SetValueAnimated(int value, int maxValue, float delay);

private:
    int currentMaxValue = 0;
    std::optional<float> initTextWidth;
};

}  // namespace Vessa
