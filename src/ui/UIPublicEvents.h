/*
 * Declares shared events for moments in the interface and the mini-games, and a second name for
 * each through which it is raised. A listener subscribes to the On name; the Fire name is a
 * constant reference to that same event, so calling it reaches those listeners. The events keep no
 * state of the game: what a listener needs, such as the window type or an audio source, comes as
 * the argument.
 */
#pragma once

#include "engine/core/Event.h"
#include "ui/framework/WindowType.h"

namespace Engine {
// Only pointers to it are passed here, so a declaration is enough and the audio header stays out
// of the files that include this one.
class AudioSource;
}

/// Moments that deserve a sound. Those who announce them know nothing of sound; the sound controller listens.
/// The cues of the slot machine carry the source that they should be heard from.
namespace Vessa::UIPublicEvents {

// The inline keyword gives the whole program one object per event; without it, including this
// header in two source files would define the event twice.
inline Engine::Event<> OnUIButtonClicked;
inline Engine::Event<WindowType> OnUIWindowOpen;
inline Engine::Event<WindowType> OnUIWindowClose;
inline Engine::Event<> OnUIWOFSpinClick;
inline Engine::Event<> OnUIStarAppeared;
inline Engine::Event<> OnUIUpgradeSphere;
inline Engine::Event<> OnUICoinsAdded;
inline Engine::Event<> OnUITicketsAdded;
inline Engine::Event<> OnUISphereUnlocked;
inline Engine::Event<> OnUIStarCountNo;
inline Engine::Event<> OnUIStarCountGo;
inline Engine::Event<> OnUIButtonHighlight;
inline Engine::Event<> OnUIGiftOpenNormal;
inline Engine::Event<> OnUIGiftOpenSpecial;
inline Engine::Event<> OnUICardsShuffle;
inline Engine::Event<> OnUICardDeal;
inline Engine::Event<> OnMiniGameFinish;
inline Engine::Event<Engine::AudioSource*> OnSlotsEnter;
inline Engine::Event<Engine::AudioSource*> OnSlotsExit;
inline Engine::Event<Engine::AudioSource*> OnSlotsSpinStart;
inline Engine::Event<Engine::AudioSource*> OnSlotsSpinFinish;
inline Engine::Event<> OnWorldsPackPickup;
inline Engine::Event<> OnWorldsPackReveal;
inline Engine::Event<> OnWorldsPackTear;
inline Engine::Event<> OnWorldsPackCardDeal;
inline Engine::Event<> OnBridgeSqueeze;

// How each is announced: `FireUICoinsAdded()`.
inline constexpr const auto& FireOnUIButtonClicked = OnUIButtonClicked;
// The reference binds to the event instead of copying it; a copy would miss listeners added later.
// The event must be declared above its second name.
inline constexpr const auto& FireOnUIWindowOpen = OnUIWindowOpen;
inline constexpr const auto& FireOnUIWindowClose = OnUIWindowClose;
inline constexpr const auto& FireOnUIWOFSpinClick = OnUIWOFSpinClick;
// From here to FireUIGiftOpenSpecial the second name drops the On: OnUIStarAppeared is raised as
// FireUIStarAppeared, not FireOnUIStarAppeared.
inline constexpr const auto& FireUIStarAppeared = OnUIStarAppeared;
inline constexpr const auto& FireUIUpgradeSphere = OnUIUpgradeSphere;
inline constexpr const auto& FireUICoinsAdded = OnUICoinsAdded;
inline constexpr const auto& FireUITicketsAdded = OnUITicketsAdded;
inline constexpr const auto& FireUISphereUnlocked = OnUISphereUnlocked;
inline constexpr const auto& FireUIStarCountNo = OnUIStarCountNo;
inline constexpr const auto& FireUIStarCountGo = OnUIStarCountGo;
inline constexpr const auto& FireUIButtonHighlight = OnUIButtonHighlight;
inline constexpr const auto& FireUIGiftOpenNormal = OnUIGiftOpenNormal;
inline constexpr const auto& FireUIGiftOpenSpecial = OnUIGiftOpenSpecial;
inline constexpr const auto& FireOnUICardsShuffle = OnUICardsShuffle;
inline constexpr const auto& FireOnUICardDeal = OnUICardDeal;
inline constexpr const auto& FireOnMiniGameFinish = OnMiniGameFinish;
// The four slot machine cues need the source as their argument, as in FireOnSlotsEnter(source).
inline constexpr const auto& FireOnSlotsEnter = OnSlotsEnter;
inline constexpr const auto& FireOnSlotsExit = OnSlotsExit;
inline constexpr const auto& FireOnSlotsSpinStart = OnSlotsSpinStart;
inline constexpr const auto& FireOnSlotsSpinFinish = OnSlotsSpinFinish;
inline constexpr const auto& FireOnWorldsPackPickup = OnWorldsPackPickup;
inline constexpr const auto& FireOnWorldsPackReveal = OnWorldsPackReveal;
inline constexpr const auto& FireOnWorldsPackTear = OnWorldsPackTear;
inline constexpr const auto& FireOnWorldsPackCardDeal = OnWorldsPackCardDeal;
inline constexpr const auto& FireOnBridgeSqueeze = OnBridgeSqueeze;

}  // namespace Vessa::UIPublicEvents
