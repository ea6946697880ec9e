/*
 * Names every member of the ball's sounds asset for the field description, including those of the
 * engine, acceleration, jump and landing that the controller warms but does not play. The strings
 * repeat the member names exactly, so renaming a member and its string together also changes the
 * name the data is known by.
 */
#include "gameplay/sound/SphereSoundsHolder.h"

namespace Vessa {

void SphereSoundsHolder::Describe(Engine::Fields& fields) {
    fields("rollingLoop", rollingLoop)("rollingVolume", rollingVolume)("rollingPipeLoop", rollingPipeLoop);
    fields("rollingPipeVolume", rollingPipeVolume)("groundCollision", groundCollision)("pipeCollision", pipeCollision);
    fields("maxCollisionVolume", maxCollisionVolume)("collisionPitch", collisionPitch)("engineLoop", engineLoop);
    fields("engineVolume", engineVolume)("engineBasePitch", engineBasePitch)("enginePitchAmmount", enginePitchAmmount);
    fields("accelerateLoop", accelerateLoop)("accelerateVolume", accelerateVolume);
    fields("acceleratePitchMultiplier", acceleratePitchMultiplier)("velocityToPitch", velocityToPitch);
    fields("velocityToVolume", velocityToVolume)("accelerationToAccelerationVolume", accelerationToAccelerationVolume);
    fields("jump", jump)("landingVolume", landingVolume)("landShort1", landShort1)("landShort2", landShort2);
    fields("landLong", landLong);
}

}  // namespace Vessa
