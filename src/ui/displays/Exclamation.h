#pragma once

#include "ui/framework/UIItem.h"

namespace Vessa {

/// A mark that says that something waits for the player.
class Exclamation final : public UIItem {};

}  // namespace Vessa
