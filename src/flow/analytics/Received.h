#pragma once

#include <string>
#include <utility>
#include <vector>

#include "flow/analytics/EventVocabulary.h"
#include "foundation/game/VessaSphereModels.h"
#include "progress/worlds/WorldName.h"

namespace Vessa {

/// Kinds of items with their counts, in the order that an event lists them.
using OfferItemCounts = std::vector<std::pair<EventVocabulary::OfferItems, int>>;

/// What the player got from a claim, a purchase or a pickup, for analytics: `{.coins = 100, .keys = 2}`.
struct Received {
    int coins = 0;
    int rvTickets = 0;
    int tickets = 0;
    int keys = 0;
    int lives = 0;
    int season = 0;                     // season items
    std::string environment{};          // a world's id, in a rewarded claim
    WorldName world = WorldName::none;  // a world, in a collect
    VessaSphereModels sphere = VessaSphereModels::none;
    OfferItemCounts items{};  // anything else
    int rollingOfferStep = 0;
};

}  // namespace Vessa
