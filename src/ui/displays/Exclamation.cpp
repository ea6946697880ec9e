#include "ui/displays/Exclamation.h"

namespace Vessa {

REGISTER_COMPONENT(Exclamation);

}  // namespace Vessa
