/*
 * Registers a component that destroys itself as soon as it awakes.
 */
#include "ui/widgets/PixelPerUnitSetter.h"

REGISTER_COMPONENT(PixelPerUnitSetter);
