/*
 * Passes its own object to the pool's callback unless already parked.
 */
#include "foundation/pools/PooledObject.h"

REGISTER_COMPONENT(PooledObject);

void PooledObject::Despawn() {
    if (!isParked) ReturnToPool(Object());
}
