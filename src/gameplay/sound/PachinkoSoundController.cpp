/*
 * Plays the machine's clips as one-shots, so that quick strikes overlap instead of cutting each
 * other off. Strike and prize volumes grow linearly with speed divided by referenceSpeed; the
 * piggy bank and hammer clips play at a fixed volume.
 */
#include "gameplay/sound/PachinkoSoundController.h"

#include "engine/audio/AudioSource.h"

namespace Vessa {

REGISTER_COMPONENT(PachinkoSoundController);

void PachinkoSoundController::Describe(Engine::Fields& fields) {
    fields("source", source)("specialSource", specialSource);
    fields("normalHit", normalHit)("biggerHit", biggerHit)("specialHit", specialHit)("specialGet", specialGet);
    fields("piggyBreak", piggyBreak)("hammerWhistle", hammerWhistle);
}

void PachinkoSoundController::Start() {
    // A source that is already assigned is kept, and a missing one is added to this object.
    if (!source) source = Object().AddComponent<Engine::AudioSource>();
    if (!specialSource) specialSource = Object().AddComponent<Engine::AudioSource>();
}

void PachinkoSoundController::PlayHitForBallSpeed(float speed, bool special) {
    // At 10 m/s, s is 0.5: pitch 1.0, hit volume 0.75, and a chime at 0.045 if the strike is
    // special.
    const float s = speed / referenceSpeed;
    if (source) {
        source->pitch = 0.9f + 0.2f * s;
        source->PlayOneShot(special ? normalHit : biggerHit, 0.5f + 0.5f * s);
    }
    if (special && specialSource) specialSource->PlayOneShot(specialHit, (0.5f * s + 0.2f) * 0.1f);
}

void PachinkoSoundController::PlayGet(float speed) {
    if (specialSource) specialSource->PlayOneShot(specialGet, ((speed / referenceSpeed) * 0.5f + 0.2f) * 0.2f);
}

void PachinkoSoundController::PlayBreakPiggy() {
    if (specialSource) specialSource->PlayOneShot(piggyBreak, 1.0f);
}

void PachinkoSoundController::PlayHammerWhistle() {
    if (specialSource) specialSource->PlayOneShot(hammerWhistle, 1.0f);
}

}  // namespace Vessa
