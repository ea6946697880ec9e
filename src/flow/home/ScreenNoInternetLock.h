#pragma once

#include "ui/framework/UIWindow.h"

namespace Vessa {

/// Covers the whole interface while the device is offline, for the features that cannot work without a
/// connection. Whoever locks the screen shows and hides it; it has no behaviour of its own.
class ScreenNoInternetLock final : public UIWindow {};

}  // namespace Vessa
