/*
 * Connects interface events to configured sounds when constructed. Plain cues go through a table
 * and share the click source, window cues share another, and the slot machine's cues bring their
 * own source with them. The slot handlers work as pairs on that source: entering fades the
 * ambiance in and leaving fades it out, while a spin's start ramps up a clip that its finish cuts
 * off.
 */
#include "gameplay/sound/UISounds.h"

#include "engine/animation/Tween.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {
namespace {

using namespace Engine;
using Sounds = SoundConfigurationHolder;
namespace Cues = UIPublicEvents;

constexpr float ambianceFadeSeconds = 0.3f;
constexpr float spinStartPitch = 0.85f;
constexpr float spinPitchSeconds = 0.4f;
constexpr float spinFadeSeconds = 0.5f;

// Holds a member pointer instead of a sound, so the table can be built at compile time, before any
// configuration asset exists.
struct CueSound {
    Event<>& cue;
    Sound Sounds::*sound;
};

constexpr auto cueSounds = std::to_array<CueSound>({
    {Cues::OnUIButtonClicked, &Sounds::click},
    {Cues::OnUIStarAppeared, &Sounds::starReward},
    {Cues::OnUIUpgradeSphere, &Sounds::upgradeSphere},
    {Cues::OnUICoinsAdded, &Sounds::coinReward},
    {Cues::OnUITicketsAdded, &Sounds::ticketReward},
    {Cues::OnUIWOFSpinClick, &Sounds::wofSpinClick},
    {Cues::OnUISphereUnlocked, &Sounds::key},
    {Cues::OnUIButtonHighlight, &Sounds::buttonHighlight},
    {Cues::OnUIStarCountNo, &Sounds::startCountNo},
    {Cues::OnUIStarCountGo, &Sounds::startCountGo},
    {Cues::OnUIGiftOpenNormal, &Sounds::giftOpenNormal},
    {Cues::OnUIGiftOpenSpecial, &Sounds::giftOpenSpecial},
    {Cues::OnUICardsShuffle, &Sounds::cardsShuffle},
    {Cues::OnUICardDeal, &Sounds::cardDeal},
    {Cues::OnMiniGameFinish, &Sounds::finish},
    {Cues::OnWorldsPackPickup, &Sounds::worldsPackPickup},
    {Cues::OnWorldsPackReveal, &Sounds::worldsPackReveal},
    {Cues::OnWorldsPackTear, &Sounds::worldsPackTear},
    {Cues::OnWorldsPackCardDeal, &Sounds::worldsCardWhoosh},
    {Cues::OnBridgeSqueeze, &Sounds::bridgeSqueeze},
});

}  // namespace

UISounds::UISounds(Asset<Sounds> configuration, Ref<AudioSource> clickSource, Ref<AudioSource> windowSource)
    : sounds(std::move(configuration)) {
    for (const CueSound& entry : cueSounds) {
        // The lambda refers to a sound inside the asset, so `sounds` has to keep that asset for as
        // long as the cue can fire.
        entry.cue.Add(*this, [clickSource, &sound = *sounds.*entry.sound] { sound.PlayOn(*clickSource); });
    }
    Cues::OnUIWindowOpen.Add(*this, [this, windowSource](auto) { sounds->windowOpen.PlayOn(*windowSource); });
    Cues::OnUIWindowClose.Add(*this, [this, windowSource](auto) { sounds->windowClose.PlayOn(*windowSource); });
    Cues::OnSlotsEnter.Add(*this, &UISounds::OnSlotsEnter);
    Cues::OnSlotsExit.Add(*this, &UISounds::OnSlotsExit);
    Cues::OnSlotsSpinStart.Add(*this, &UISounds::OnSlotsSpinStart);
    Cues::OnSlotsSpinFinish.Add(*this, &UISounds::OnSlotsSpinFinish);
}

void UISounds::OnSlotsEnter(AudioSource* source) const {
    if (!source || !sounds->slotsAmbiance.clip) return;
    // A clip already set on the source is kept, so a machine can have an ambiance of its own.
    if (!source->clip) source->clip = sounds->slotsAmbiance.clip;
    if (!source->IsPlaying()) {
        // Only a silent start begins at zero. On returning during a fade-out, the volume rises
        // from where it stands.
        source->volume = 0;
        source->Play();
    }
    // Ends a fade-out from `OnSlotsExit`, whose closing call would otherwise stop the ambiance
    // just after the player came back.
    Tween::KillAll(*source);
    Tween(*source).To(source->volume, sounds->slotsAmbiance.volume, ambianceFadeSeconds, Ease::Linear);
}

void UISounds::OnSlotsExit(AudioSource* source) const {
    if (!source || !sounds->slotsAmbiance.clip) return;
    Tween::KillAll(*source);
    // Stopping waits for the end of the fade, so the sound does not break off.
    Tween(*source).To(source->volume, 0, ambianceFadeSeconds, Ease::Linear).Call([source] { source->Stop(); });
}

void UISounds::OnSlotsSpinStart(AudioSource* source) const {
    if (!source) return;
    source->clip = sounds->slotsSpin.clip;
    source->volume = 0;
    // The pitch climbs from 0.85 to 1 in 0.4 s, slightly ahead of the volume's 0.5 s, so the reels
    // seem to gather speed.
    source->pitch = spinStartPitch;
    source->Play();
    Tween(*source).To(source->pitch, 1, spinPitchSeconds, Ease::InSine);
    Tween(*source).To(source->volume, sounds->slotsSpin.volume, spinFadeSeconds, Ease::Linear);
}

void UISounds::OnSlotsSpinFinish(AudioSource* source) const {
    if (!source) return;
    source->Stop();
    // The spin may have ended partway through its fade-in, so the finish sound needs its own level
    // set.
    source->volume = sounds->slotsSpinFinish.volume;
    source->PlayOneShot(sounds->slotsSpinFinish.clip);
}

}  // namespace Vessa
