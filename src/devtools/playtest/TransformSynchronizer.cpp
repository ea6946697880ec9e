/*
 * Registers the component, whose whole behaviour stands in its header.
 */
#include "devtools/playtest/TransformSynchronizer.h"

REGISTER_COMPONENT(TransformSynchronizer);
