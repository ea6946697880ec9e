// The gateway itself: the envelope, sessions and forwarded log lines.
#include "flow/analytics/EventAnalyticsController.h"

#include <algorithm>
#include <cctype>

#include "engine/core/LogEvent.h"
#include "flow/hub/SharedData.h"
#include "foundation/resources/ResourceHandler.h"
#include "foundation/session/SessionManager.h"
#include "progress/economy/Economy.h"
#include "progress/worlds/WorldsCollectionManager.h"
#include "services/OutsideServices.h"
#include "services/account/PlatformAccount.h"
#include "services/ads/AdController.h"
#include "services/publisher/HalcynController.h"
#include "services/publisher/PublisherSdk.h"

namespace Vessa {
namespace {

using Engine::EnumName;
using Engine::Json;
using Telvane::SessionManager;

// OnLogLine stops forwarding once errorCount reaches this, so a warning that repeats every frame
// can't flood the event stream.
constexpr int maxForwardedLogLines = 11;
constexpr int maxRewardedAnomaliesPerType = 3;
constexpr std::string_view worldsSeasonID = "season_one";

PublisherSdk& Publisher() {
    return *OutsideServices::Get().publisher;
}

// Reports one event at most. The season is tested first, so it hides a road trip that runs at the
// same time, and with neither the pair stays "none" and "unknown".
void AddSpecialEvent(Json& params, const Economy& economy) {
    std::pair<std::string, std::string> event{"none", "unknown"};
    if (economy.Season_UserAttending()) {
        event = {"Season", EnumName(economy.GetSeason())};
    } else if (economy.RoadTrip_UserAttending()) {
        event = {"Weekend", fmt::format("Roadtrip_{}", economy.GetRoadTrip())};
    }
    params.Set("special_event_name", event.first).Set("special_event_id", event.second);
}

// Sends the same balances twice: as top-level parameters, and under "balance" as one JSON string
// with the set nested in "currencies_balance". A balance added to the object here reaches both.
void AddBalances(Json& params, const Economy& economy) {
    const Json balances = Json::Object({
        {"balance_hc", economy.GetCoins()},
        {"balance_soft_A", economy.GetRVTickets()},
        {"balance_soft_B", economy.GetTickets()},
        {"balance_soft_C", economy.GetKeys()},
        {"balance_soft_D", economy.Season_UserAttending() ? economy.Season_GetCollectItems() : 0},
        {"balance_soft_E", economy.GetLives()},
    });
    params = params.Merged(balances);
    params.Set("balance", Json::Object({{"currencies_balance", balances}}).Dump());
}

void AddStanding(Json& params, const Economy& economy) {
    constexpr int boardSize = 1000;
    params.Set("main_level", economy.GetLastUnlockedLevel());
    params.Set("tournament_number", economy.GetTournamentNumber());
    // Turns a rank into a score that grows as the player climbs: position 1 gives 1000, position
    // 1000 gives 1, and 1001 or worse gives 0. The clamp keeps a position below 1 at 1000. The
    // unclamped position goes out in the next parameter.
    params.Set("tournament_stars", boardSize + 1 - std::clamp(economy.GetTournamentPosition(), 1, boardSize + 1));
    params.Set("tournament_leaderboard", economy.GetTournamentPosition());
}

void AddExperiments(Json& params) {
    const int variant = HalcynController::GetDailyTrialsRetest();
    // Variants below 1 mean the player is outside the test. The names are then sent empty and the
    // list as "{}", so the keys are present in both cases.
    const bool takesPart = variant >= 1;
    const std::string_view test = takesPart ? HalcynController::abDailyTrialsRetest : "";
    const std::string variantName = takesPart ? std::to_string(variant) : "";
    params.Set("hv_ab_id", Publisher().GetAbData(PublisherSdk::AbData::TestID));
    params.Set("hv_variant_id", Publisher().GetAbData(PublisherSdk::AbData::VariantID));
    params.Set("hv_ab_name", test).Set("hv_variant_name", variantName);
    params.Set("client_ab_name", test).Set("client_ab_variant", variantName);
    params.Set("client_ab_tests", takesPart ? Json::Object({{test, variant}}).Dump() : "{}");
}

/// One line without double quotes, cut between two characters when it is too long.
std::string Flatten(std::string_view line) {
    constexpr size_t longest = 8192;
    std::string text(line);
    if (text.size() > longest) {
        // The loop steps back over UTF-8 continuation bytes, those of the form 10xxxxxx, until end
        // is on the first byte of a character. The resize then drops that character whole. With a
        // three-byte character at 8190 to 8192, end moves from 8191 to 8190 and 8190 bytes remain.
        size_t end = longest - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0U) == 0x80U) --end;
        text.resize(end);
    }
    // Each replacement swaps one byte for one byte, so the length set above holds. A "\r\n" pair
    // becomes two spaces.
    std::ranges::replace(text, '"', '\'');
    std::ranges::replace_if(
        text, [](char letter) { return letter == '\n' || letter == '\r'; }, ' ');
    return text;
}

// In the format string the doubled braces print as literal ones: two names give "{a, b}" and an
// empty list gives "{}".
std::string Braced(const std::vector<std::string>& names) {
    return fmt::format("{{{}}}", fmt::join(names, ", "));
}

}  // namespace

EventAnalyticsController& EventAnalyticsController::Instance() {
    static Engine::Ref<EventAnalyticsController> instance;
    // The test stands outside the static's initializer, so it runs on each call and fills the
    // reference again if it is found empty.
    if (!instance) instance = ResourceHandler::CreateComponent<EventAnalyticsController>("Event Analytics Controller");
    return *instance;
}

// Subscribes to ads, app focus, sign-in and the log as soon as the component wakes. These sources
// may report before Init has supplied the shared data, and CanSend drops such events.
void EventAnalyticsController::Awake() {
    Telvane::AdController::ListenToOutcomes(*this);
    Telvane::AdController::RewardedAnomalyEvent.Add(*this, &EventAnalyticsController::OnRewardedAnomaly);
    SessionManager::OnApplicationEnteredBackground.Add(*this,
                                                       [this](auto) { LogSessionEnd(SessionEndTrigger::background); });
    SessionManager::OnApplicationResumed.Add(
        *this, [this](auto) { LogSessionStart(SessionStartTrigger::return_from_background); });
    PlatformAccount::SignInReported.Add(
        *this, [this](bool connected) { LogGameFeature("PlatformAuth", "AutoSignIn", "", "", "", connected ? 1 : 0); });
    Engine::Log::OnMessage.Add(*this, &EventAnalyticsController::OnLogLine);
}

void EventAnalyticsController::Init(SharedData& sharedData) {
    // The install date is settled from the unlocked level before any event can pass CanSend, so
    // days since install are decided by the time they are first sent.
    history.SettleInstallDate(sharedData.economy->GetLastUnlockedLevel());
    shared = sharedData;
}

void EventAnalyticsController::RefreshPlayedDays() {
    if (shared) history.RefreshPlayedDays(shared->economy->GetLastUnlockedLevel());
}

// The order of the tests matters: shared is checked before its members are read. A method that
// reads shared to build its parameters must call this itself, because arguments are evaluated
// before LogEvent makes its own check.
bool EventAnalyticsController::CanSend() const {
    return shared && shared->economy && shared->worldsManager && Publisher().IsReady();
}

// The parameters are taken by value, so the envelope is added to this call's own copy.
void EventAnalyticsController::LogEvent(std::string_view eventName, Json eventParams) {
    if (!CanSend()) return;
    AddEnvelope(eventParams);
    Publisher().SendCustomEvent(eventName, eventParams);
}

// Reads shared, its economy and its worlds manager without a check, so it may run only after
// CanSend has returned true.
void EventAnalyticsController::AddEnvelope(Json& params) const {
    const Economy& economy = *shared->economy;
    AddSpecialEvent(params, economy);
    AddBalances(params, economy);
    AddStanding(params, economy);
    params.Set("event_stats", GetWorldsEventStatsJSON());
    params.Set("falls_segment", shared->GetFallsSegmentStr()).Set("lives_segment", shared->GetLivesSegmentStr());
    params.Set("avg_falls_last_5_levels", economy.GetLastLevelsAverageFalls());
    params.Set("balls_balance_last_level", economy.GetLivesOnLevelFinish());
    AddExperiments(params);
}

std::string EventAnalyticsController::FormatWorldName(WorldName worldName) {
    const auto& worlds = WorldsCollectionSettings::worldProgression;
    const auto index = std::ranges::find(worlds, worldName) - worlds.begin();
    // The number is the world's zero-based place in the progression, so the second world gets
    // "World01". A world that isn't listed gets "World-01" before its name.
    return fmt::format("World{}{}", index < std::ssize(worlds) ? fmt::format("{:02}", index) : "-01",
                       EnumName(worldName));
}

std::string EventAnalyticsController::SpawnpointNumber(int number) {
    // The sign is written apart because a width of three would count it and turn -1 into "-01".
    // Widening to long long before the negation keeps the smallest int from overflowing.
    return fmt::format("{}{:03}", number < 0 ? "-" : "", number < 0 ? -static_cast<long long>(number) : number);
}

// Underscores are dropped, and previous remembers them so that the next letter is raised. "a__b"
// gives "aB", and a leading underscore capitalizes the first letter. The cast matters because
// toupper is undefined for negative char values.
std::string EventAnalyticsController::RemoveUnderscoreAndCapitalizeNext(std::string_view input) {
    std::string output;
    char previous = 0;
    for (const char letter : input) {
        if (letter != '_')
            output += previous == '_' ? static_cast<char>(std::toupper(static_cast<unsigned char>(letter))) : letter;
        previous = letter;
    }
    return output;
}

// Returns the object as text, since the envelope carries it as a single string parameter. The
// worlds manager must be set before the call.
std::string EventAnalyticsController::GetWorldsEventStatsJSON() const {
    Json collection = Json::Array();
    for (const WorldName world : shared->worldsManager->GetUnlockedWorlds()) collection.Append(FormatWorldName(world));
    return Json::Object({{"season_id", worldsSeasonID},
                         {"current_milestone", shared->worldsManager->GetCurrentMilestoneNumber()},
                         {"world_collection", collection}})
        .Dump();
}

std::string EventAnalyticsController::GetWorldsFeatureMetadataJSON() const {
    return Json::Object({{"season_id", worldsSeasonID},
                         {"total_milestone", WorldsCollectionManager::GetTotalMilestones()},
                         {"current_milestone", shared->worldsManager->GetCurrentMilestoneNumber()}})
        .Dump();
}

void EventAnalyticsController::LogSessionStart(SessionStartTrigger trigger) {
    LogEvent("session_start", Json::Object({{"triggered_by", EnumName(trigger)}}));
}

void EventAnalyticsController::LogSessionEnd(SessionEndTrigger trigger) {
    // The loop below reads the economy before LogEvent is reached, so the check has to come first
    // here.
    if (!CanSend()) return;
    std::vector<std::string> balls;
    for (const VessaSphereModels model : shared->economy->GetAllUsersSpheres()) balls.push_back(EnumName(model));
    LogEvent("session_end", Json::Object({
                                {"triggered_by", EnumName(trigger)},
                                {"session_duration", Math::RoundToInt(SessionManager::Instance()->LastPlaySpan())},
                                {"balls_progress", Braced(balls)},
                                {"worlds_progress", Braced(shared->economy->GetAllUsersWorlds())},
                                {"last_screen", ""},
                            }));
}

void EventAnalyticsController::LogMessage(std::string_view logType, std::string_view logString,
                                          std::string_view stackTrace) {
    LogEvent(
        "LogMessage",
        Json::Object({{"LogType", logType}, {"LogString", Flatten(logString)}, {"stackTrace", Flatten(stackTrace)}}));
}

void EventAnalyticsController::OnLogLine(Engine::Log::Level level, std::string_view message) {
    if (level == Engine::Log::Level::Info || errorCount >= maxForwardedLogLines) return;
    // Counted before sending: if sending itself logs a warning, that line comes back here with the
    // count already raised, and the recursion ends at the cap.
    ++errorCount;
    LogMessage(level == Engine::Log::Level::Error ? "ERROR" : "WARNING", message, "");
}

void EventAnalyticsController::OnRewardedAnomaly(const Telvane::RewardedAnomaly& anomaly) {
    // The lookup creates a zero for a type not met before, and the reference lets the increment
    // below write to the map. Each type therefore has its own allowance of three.
    int& count = rewardedAnomalyCounts[anomaly.type];
    if (count >= maxRewardedAnomaliesPerType) return;
    ++count;
    LogGameFeature("rv_anomaly", anomaly.type, anomaly.placement, anomaly.startedPlacement, anomaly.context,
                   anomaly.requestVersion, anomaly.seconds);
}

}  // namespace Vessa
