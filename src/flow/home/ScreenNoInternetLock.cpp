/*
 * Registers the offline cover, which adds no behaviour to UIWindow's.
 */
#include "flow/home/ScreenNoInternetLock.h"

namespace Vessa {

REGISTER_COMPONENT(ScreenNoInternetLock);

}  // namespace Vessa
