#pragma once

#include "ui/displays/CurrencyDisplay.h"

namespace Vessa {

/// Shows coins, or any other plain amount. Each step of a count is heard.
class CoinsDisplay final : public CurrencyDisplay {
public:
    void Describe(Engine::Fields& fields) override;

    void SetValue(int value);
    void SetValueAnimated(int value, float delay);

private:
    /// Counts with the sound of tickets.
    bool isTicket = false;
};

}  // namespace Vessa
