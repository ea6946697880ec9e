#pragma once

namespace Vessa {

/// What kind of window it is, which chooses its sound and how much it dims what lies behind.
enum class WindowType { Unknown, Dialog, Info, Bubble, Screen };

}  // namespace Vessa
