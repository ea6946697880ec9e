/*
 * Registers the component; the flight itself runs in HomingParticles.
 */
#include "ui/rewards/CurrencyParticles.h"

namespace Telvane {

REGISTER_COMPONENT(CurrencyParticles);

}  // namespace Telvane
