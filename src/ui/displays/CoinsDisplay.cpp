/*
 * Writes an amount only when it differs from the current one, so a repeated value causes no pulse.
 */
#include "ui/displays/CoinsDisplay.h"

#include "ui/UIPublicEvents.h"
#include "ui/text/AmountFormat.h"

namespace Vessa {

REGISTER_COMPONENT(CoinsDisplay);

void CoinsDisplay::Describe(Engine::Fields& fields) {
    CurrencyDisplay::Describe(fields);
    fields("isTicket", isTicket);
}

void CoinsDisplay::SetValue(int value) {
    if (value != currentValue) Write(value, prefix + FormatHighAmount(value));
}

void CoinsDisplay::SetValueAnimated(int value, float delay) {
    animation.CountTo(value, delay, AmountAnimation::Steps::OnePerUnit, [this](int amount) {
        // A count from 10 to 13 comes here with 11, 12 and 13, and fires one event for each.
        SetValue(amount);
        isTicket ? UIPublicEvents::FireUITicketsAdded() : UIPublicEvents::FireUICoinsAdded();
    });
}

}  // namespace Vessa
