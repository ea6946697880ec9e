/*
 * Pairs each member of the sounds asset with the string name it is described by; a member added to
 * the struct stays unknown to users of this description until it is listed here too.
 */
#include "gameplay/sound/SoundEmitterSoundsHolder.h"

namespace Vessa {

void SoundEmitterSoundsHolder::Describe(Engine::Fields& fields) {
    fields("collisionClip", collisionClip)("collisionVolume", collisionVolume);
    fields("collisionSpeedToVolumeFactor", collisionSpeedToVolumeFactor)("angularCollisionClip", angularCollisionClip);
    fields("angularCollisionVolume", angularCollisionVolume);
    fields("angularCollisionSpeedToVolumeFactor", angularCollisionSpeedToVolumeFactor);
    fields("rollingLoopClip", rollingLoopClip)("rollingVolume", rollingVolume)("platformLoopClip", platformLoopClip);
    fields("platformLoopVolume", platformLoopVolume);
}

}  // namespace Vessa
