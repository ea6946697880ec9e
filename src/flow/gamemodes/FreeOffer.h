#pragma once

#include "engine/core/Action.h"
#include "flow/analytics/EventVocabulary.h"
#include "services/ads/AdPlacement.h"

namespace Vessa {

class SharedData;

/// The game-mode cards' offers, each granted at once without an ad.
struct FreeOffer {
    Telvane::AdPlacement placement = Telvane::AdPlacement::None;
    EventVocabulary::Source source = EventVocabulary::Source::level_normal;
    EventVocabulary::Trigger trigger = EventVocabulary::Trigger::endOfCoreGame;
    EventVocabulary::UserAction action = EventVocabulary::UserAction::pick_game_play;
    /// Whether a run in hand counts it among its skipped ads.
    bool recordInRun = true;
};

/// Grants the offer: the ticket tears with all touches blocked, and `onGranted` follows 0.85 s later.
void ClaimFreeOffer(SharedData& shared, const FreeOffer& offer, Engine::Action<> onGranted);

}  // namespace Vessa
