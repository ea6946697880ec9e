// The events about currencies, purchases, rewarded claims and free rewards.
#include <algorithm>

#include "flow/analytics/EventAnalyticsController.h"
#include "services/ads/AdController.h"

namespace Vessa {
namespace {

using Engine::EnumName;
using Engine::Json;

/// The items of an offer, as its two texts give them.
class OfferContent {
public:
    using Item = EventVocabulary::OfferItems;

    // Adds one item to both texts at once, so the name list and the JSON object stay in step. The
    // JSON key is the plain enum name, while the entry in names first goes through the
    // controller's text helper, so the two spellings can differ. An item of none is dropped, which
    // lets callers pass it without a check.
    void Add(Item item, const Json& value) {
        if (item == Item::none) return;
        items.Set(EnumName(item), value);
        names.push_back(EventAnalyticsController::RemoveUnderscoreAndCapitalizeNext(EnumName(item)));
    }

    // Zero and negative amounts leave no trace, so they neither show up in the texts nor push
    // Type() towards a bundle.
    void AddAmount(Item item, int amount) {
        if (amount > 0) Add(item, amount);
    }

    // The order here is the order of the names in offer_content. With 100 coins and 2 keys only
    // those two are added, and Type() then gives bundle.
    void AddCurrencies(const Received& received) {
        AddAmount(Item::coins, received.coins);
        AddAmount(Item::adSkips, received.rvTickets);
        AddAmount(Item::tickets, received.tickets);
        AddAmount(Item::keys, received.keys);
    }

    void AddBall(VessaSphereModels model) {
        if (model != VessaSphereModels::none) Add(Item::ball, EnumName(model));
    }

    // Looks up by the same enum name that Add uses as the key, not by the reworked spelling in
    // names.
    bool Has(Item item) const { return items.Has(EnumName(item)); }
    // Counts the entries added, not their amounts: 500 coins alone are single, 1 coin and 1 key
    // are a bundle. An offer with nothing in it also counts as single.
    EventVocabulary::OfferType Type() const {
        return names.size() > 1 ? EventVocabulary::OfferType::bundle : EventVocabulary::OfferType::single;
    }
    std::string Names() const { return fmt::format("{}", fmt::join(names, "_")); }
    std::string Items() const { return items.Dump(); }

private:
    // Starts as an empty object rather than null, so an offer without items still dumps as an
    // object.
    Json items = Json::Object();
    std::vector<std::string> names;
};

// Unlike the item texts, these parameters are set even when they are zero. The letters must keep
// the meaning they have in RunParams::AddEarnings, which uses the same keys for hc and soft_A to
// soft_D; lives go out only here, as soft_E.
void AddAmounts(Json& params, const Received& received) {
    params.Set("hc", received.coins).Set("soft_A", received.rvTickets).Set("soft_B", received.tickets);
    params.Set("soft_C", received.keys).Set("soft_D", received.season).Set("soft_E", received.lives);
}

}  // namespace

// Gathers what a "purchase" event needs, so that paid offers and rewarded claims share
// SendPurchase. The order of the fields matters: LogPurchase and LogBuySphere fill them by
// position, and the designated initializers in EndRV must follow the declaration order.
struct EventAnalyticsController::Purchase {
    Origin origin;
    OfferNames offerName;
    OfferType offerType;
    std::optional<PurchaseCurrency> currency{};  // none in a rewarded claim
    float price = 0.0f;
    std::string content{};
    std::string items{};
    Json placementID = "";
    Received received{};
};

void EventAnalyticsController::LogResources(ResCurrency currency, ResAction action, std::string_view context,
                                            int amount) {
    LogEvent("Resources", Json::Object({
                              {"virtualCurrencyName", EnumName(currency)},
                              {"transactionName", EnumName(action)},
                              {"source", context},
                              {"virtualCurrencyAmount", amount},
                          }));
}

// An offer without items keeps the defaults: empty texts and an empty placement_id. The offer type
// comes from the caller and is not worked out from the items.
void EventAnalyticsController::LogPurchase(Source source, Trigger trigger, UserAction action, OfferNames offerName,
                                           PurchaseCurrency purchaseCurrency, float purchasePriceIGC,
                                           OfferType offerType, const OfferItemCounts& offerItems) {
    Purchase purchase{{source, trigger, action}, offerName, offerType, purchaseCurrency, purchasePriceIGC};
    if (!offerItems.empty()) {
        OfferContent content;
        // Counts go into the JSON as text here, so 3 is written as "3"; LogCollect writes the same
        // kind of count as a number.
        for (const auto& [item, count] : offerItems) content.Add(item, std::to_string(count));
        purchase.content = content.Names();
        purchase.items = content.Items();
        // A listed offer sends a null placement_id in place of the empty string.
        purchase.placementID = Json();
    }
    SendPurchase(purchase);
}

void EventAnalyticsController::LogBuySphere(Source source, Trigger trigger, UserAction action, OfferType offerType,
                                            OfferNames offerName, PurchaseCurrency purchaseCurrency,
                                            float purchasePriceIGC, VessaSphereModels receivedSphere) {
    OfferContent content;
    content.Add(OfferItems::ball, EnumName(receivedSphere));
    SendPurchase({{source, trigger, action},
                  offerName,
                  offerType,
                  purchaseCurrency,
                  purchasePriceIGC,
                  content.Names(),
                  content.Items()});
}

// Remembers where a rewarded claim started until EndRV is called for the same placement, since
// only the start knows the source, trigger and action.
void EventAnalyticsController::BeginRVSkipped(Source source, Trigger trigger, UserAction action,
                                              Telvane::AdPlacement adPlacement) {
    // Keeps at most one open claim per placement: starting again replaces an earlier one that
    // never ended. The new claim goes to the back, so the last element is the latest one, which
    // the error in EndRV relies on.
    std::erase_if(openClaims, [adPlacement](const auto& claim) { return claim.first == adPlacement; });
    openClaims.emplace_back(adPlacement, Origin{source, trigger, action});
}

// Closes the claim opened by BeginRVSkipped and reports it as a purchase. Without a matching open
// claim nothing is sent and an error is logged, so a second call for the same claim sends no
// second event.
void EventAnalyticsController::EndRV(Telvane::AdPlacement adPlacement, OfferNames offerName, const Received& received) {
    if (Telvane::AdController::debugYESADS) return;
    const auto claim = std::find_if(openClaims.begin(), openClaims.end(),
                                    [adPlacement](const auto& open) { return open.first == adPlacement; });
    if (claim == openClaims.end()) {
        // Used only for the message: the most recently opened placement, or None if no claim is
        // open.
        const Telvane::AdPlacement latest = openClaims.empty() ? Telvane::AdPlacement::None : openClaims.back().first;
        return Engine::Log::Error("EventAnalytics RV began as {} and ended as {}", EnumName(latest),
                                  EnumName(adPlacement));
    }
    // Copied before the erase, which invalidates the iterator and destroys the stored origin.
    const Origin origin = claim->second;
    openClaims.erase(claim);

    OfferContent content;
    content.AddCurrencies(received);
    content.AddAmount(OfferItems::lives, received.lives);
    content.AddAmount(OfferItems::seasonItem, received.season);
    if (!received.environment.empty()) content.Add(OfferItems::world, received.environment);
    content.AddBall(received.sphere);
    for (const auto& [item, count] : received.items) {
        if (count != 0) content.Add(item, std::to_string(count));
    }
    // No currency is named, so SendPurchase leaves payment_currency out, and the price is a fixed
    // 1. Here the type follows from the content.
    SendPurchase({.origin = origin,
                  .offerName = offerName,
                  .offerType = content.Type(),
                  .price = 1.0f,
                  .content = content.Names(),
                  .items = content.Items(),
                  .placementID = EnumName(adPlacement),
                  .received = received});
}

void EventAnalyticsController::LogCollect(Source source, Trigger trigger, UserAction action, OfferNames offerName,
                                          const Received& received) {
    OfferContent content;
    content.AddCurrencies(received);
    if (received.world != WorldName::none) content.Add(OfferItems::world, FormatWorldName(received.world));
    content.AddAmount(OfferItems::seasonItem, received.season);
    content.AddAmount(OfferItems::lives, received.lives);
    content.AddBall(received.sphere);
    for (const auto& [item, count] : received.items) {
        // An item already added from its own field, such as coins or keys, is not added again.
        // Otherwise its name would stand twice in offer_content and could turn a single offer into
        // a bundle.
        if (count != 0 && !content.Has(item)) content.Add(item, count);
    }
    Json params = OfferHeader({source, trigger, action}, offerName, content.Type());
    params.Set("offer_content", content.Names()).Set("offer_items", content.Items());
    AddAmounts(params, received);
    SendOffer("collect", params, received.rollingOfferStep);
}

Json EventAnalyticsController::OfferHeader(const Origin& origin, OfferNames offerName, OfferType offerType) {
    return Json::Object({
        {"source", EnumName(origin.source)},
        {"triggered_by", EnumName(origin.trigger)},
        {"user_action", EnumName(origin.action)},
        {"offer_name", EnumName(offerName)},
        {"offer_type", EnumName(offerType)},
    });
}

// The received amounts are zero for LogPurchase and LogBuySphere, which leave that field at its
// default; only a rewarded claim fills it.
void EventAnalyticsController::SendPurchase(const Purchase& purchase) {
    Json params = OfferHeader(purchase.origin, purchase.offerName, purchase.offerType);
    params.Set("offer_content", purchase.content);
    if (purchase.currency) params.Set("payment_currency", EnumName(*purchase.currency));
    params.Set("price_game_currency", purchase.price).Set("placement_id", purchase.placementID);
    AddAmounts(params, purchase.received);
    params.Set("offer_items", purchase.items);
    SendOffer("purchase", params, purchase.received.rollingOfferStep);
}

// The last step of purchases and collects, and the place where they are held back if sending is
// not possible. The parameters are taken by value, so the additions below do not touch the
// caller's object.
void EventAnalyticsController::SendOffer(std::string_view eventName, Json params, int rollingNumber) {
    if (!CanSend()) return;
    // Offers outside a rolling sequence have step 0 and do not get the key at all.
    if (rollingNumber > 0) params.Set("rolling_number", rollingNumber);
    params.Set("feature_metadata", GetWorldsFeatureMetadataJSON());
    LogEvent(eventName, params);
}

}  // namespace Vessa
