/*
 * Registers the placeholder component with the engine, and holds nothing else.
 */
#include "devtools/prototypes/bundles/DeleteMe.h"

REGISTER_COMPONENT(DeleteMe);
