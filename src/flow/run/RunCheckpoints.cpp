/*
 * Pays the player for reaching checkpoints and keeps the waiting rewards in step with the number
 * of lives. A reset fills two maps, keyed by spawnpoint number, with a ball and a ticket; one
 * shared decision then shows either the balls or the tickets. Reaching a checkpoint takes its
 * entries out of the maps, pays the one that is visible, and moves it to a list of flights towards
 * the HUD. Visibility therefore decides the payment, and it has to be refreshed after lives
 * change. A frame rate measurement, reported at a checkpoint, runs alongside.
 */
#include "flow/run/RunCheckpoints.h"

#include <algorithm>

#include "engine/device/Application.h"
#include "engine/device/Screen.h"
#include "flow/analytics/AnalyticsFacade.h"
#include "flow/analytics/EventAnalyticsController.h"
#include "flow/analytics/RetiredAnalytics.h"
#include "flow/hub/SharedData.h"
#include "flow/hub/SharedGameplayData.h"
#include "flow/hub/UI.h"
#include "flow/run/NoNetManager.h"
#include "flow/run/RunBall.h"
#include "flow/run/StateGame.h"
#include "foundation/device/HapticFeedback.h"
#include "foundation/game/Layers.h"
#include "foundation/scene/FPSCounter.h"
#include "foundation/scene/SceneExtensions.h"
#include "foundation/storage/UserPrefs.h"
#include "gameplay/ball/views/SphereManager.h"
#include "gameplay/ball/views/TicketSpawnpointController.h"
#include "gameplay/ball/views/TicketView.h"
#include "gameplay/ball/views/VisualSphereLifeController.h"
#include "gameplay/ball/views/VisualSphereTurntableController.h"
#include "gameplay/ball/views/VisualSphereView.h"
#include "gameplay/effects/ParticlePools.h"
#include "gameplay/level/Level.h"
#include "gameplay/level/spawnpoints/Spawnpoint.h"
#include "gameplay/sound/SoundController.h"
#include "progress/GameEvents.h"
#include "progress/economy/Economy.h"
#include "progress/economy/EconomySettings.h"
#include "progress/seasons/SeasonDetails.h"
#include "ui/displays/TicketsDisplay.h"
#include "ui/text/Localization.h"

namespace Vessa {
namespace {

constexpr float livesRowDelay = 0.666f;     // s, while the spare ball flies up to its slot
constexpr float ticketsCountDelay = 0.15f;  // s, before the HUD's tickets count up to the new balance
constexpr std::string_view measuredFrameRateKey = "sfps";

}  // namespace

// Both maps are swapped for empty ones before their views are released, so the members hold no
// entry for a view that has gone back, and a second call finds nothing to do. Rewards already
// flying have left the maps and are not touched.
void RunCheckpoints::ClearSpawnpointSpheres() {
    SphereManager* const spheres = run.Shared().sphereManager;
    for (const auto& [number, ball] : std::exchange(spawnpointSpheres, {})) {
        if (ball && ball->view && spheres) spheres->ReleaseSphereView(ball->view);
    }
    for (const auto& [number, ticket] : std::exchange(spawnpointTickets, {})) {
        if (ticket && ticket->View()) TicketView::ReleaseTicketView(*ticket->View());
    }
}

// Rebuilds the waiting rewards from scratch. The old views go back first, so repeated resets do
// not pile them up, and without a level the maps simply stay empty. The run record's spawnpoint
// counts are rewritten here as well.
void RunCheckpoints::ResetSpawnpointSpheres() {
    ClearSpawnpointSpheres();
    if (!run.currentLevel) return;
    Level& level = *run.currentLevel;
    SharedData& shared = run.Shared();
    // Caps the balls and the tickets separately: with a count of 3, at most three of each are
    // handed out.
    const int count = level.GetSpawnpointsCount(false);
    // The spare balls copy the sphere now on show; the wallet's selection is used only when there
    // is none.
    const VessaSphereModels model =
        shared.currentSphereView ? shared.currentSphereView->GetSphereModel() : run.Wallet().GetSelectedSphere();
    int balls = 0;
    int tickets = 0;
    for (const auto& spawnpoint : level.spawnpoints) {
        // A checkpoint that is already activated gets no new reward, so a reset in the middle of a
        // level cannot pay it twice.
        if (!spawnpoint || !spawnpoint->Object().IsActiveSelf() || spawnpoint->IsActivated()) continue;
        const int number = spawnpoint->spawnpointNumber;
        Engine::Transform& place = spawnpoint->GetTransform();
        if (balls < count && shared.sphereManager) {
            if (const Engine::Ref<VisualSphereView> view = shared.sphereManager->GetSphereView(model)) {
                shared.SetupSphereProgression(*view);
                const auto ball = SphereManager::PrepareForSpawnpoint(*view, place);
                // The map keeps one entry per number, so the collecting code can find a reward by
                // the number of the checkpoint alone.
                spawnpointSpheres[number] = ball;
                // Showing the ball here and hiding the ticket below is provisional; the update at
                // the end of the reset settles both by the lives.
                ball->Show();
                ++balls;
            }
        }
        if (tickets < count) {
            if (const Engine::Ref<TicketView> view = TicketView::GetTicketView()) {
                Engine::Ref<TicketSpawnpointController> ticket =
                    view->Object().GetComponent<TicketSpawnpointController>();
                // Ticket views are reused and may still carry the controller of an earlier use, so
                // one is added only when it is missing.
                if (!ticket) ticket = view->Object().AddComponent<TicketSpawnpointController>();
                ticket->SetView(view);
                ticket->SetOnSpawnpoint(place);
                TelvaneX::ChangeLayerInChildren_(view->Object(), Layers::Default);
                ticket->Hide();
                view->Object().SetName("[TicketView] " + spawnpoint->Object().Name());
                spawnpointTickets[number] = ticket;
                ++tickets;
            }
        }
    }
    SharedGameplayData& record = run.Record();
    record.spawnpointsCountAll = level.GetSpawnpointsCount(true);
    record.spawnpointsCountActual = count;
    record.spawnpointsLivesMax = count;
    // The maximum takes the count as it is, while the current lives never start below zero: a
    // count of -1 would give 0 here.
    record.spawnpointsLivesCount = std::max(count, 0);
    // Comes last because it walks both maps, which have to be filled by then.
    UpdateSpawnpointSpheresStates(true);
}

// Makes one choice for the whole level: with 3 lives of 3 the tickets are shown and the balls
// hidden, with 2 of 3 the other way round. CollectBall and CollectTicket later check only whether
// their view is active, so what is set here is what gets paid.
void RunCheckpoints::UpdateSpawnpointSpheresStates(bool updateTicketsValue) {
    Economy& economy = run.Wallet();
    const bool tickets = RewardFor(economy.GetLives(), economy.GetLivesCapacity()) == Reward::Ticket;
    for (const auto& [number, ball] : spawnpointSpheres) {
        if (!ball) continue;
        tickets ? ball->Hide() : ball->Show();
    }
    for (const auto& [number, ticket] : spawnpointTickets) {
        if (!ticket) continue;
        tickets ? ticket->Show() : ticket->Hide();
    }
    // A value of -1 takes the place of the balance when the number on the HUD is to be left alone.
    run.hud.ShowTickets(tickets, updateTicketsValue ? economy.GetTickets() : -1);
}

// The lists are emptied before the level is checked, so without a level the record holds empty
// lists rather than those of an earlier one. The active numbers are a subset of the first list, in
// the same order; checkpoints already reached are not filtered out.
void RunCheckpoints::UpdateGameplayDataSpawnpoints() {
    SharedGameplayData& record = run.Record();
    record.levelSpawnpoints.clear();
    record.levelActiveSpawnpoints.clear();
    if (!run.currentLevel) return;
    for (const auto& spawnpoint : run.currentLevel->spawnpoints) {
        if (!spawnpoint) continue;
        record.levelSpawnpoints.push_back(spawnpoint->spawnpointNumber);
        if (spawnpoint->Object().IsActiveSelf()) record.levelActiveSpawnpoints.push_back(spawnpoint->spawnpointNumber);
    }
}

// Takes the entry out of the map before deciding anything, so a checkpoint can pay its ball only
// once. A ball that is hidden, or that has no ball or cameras to fly with, goes back to the sphere
// manager without paying.
void RunCheckpoints::CollectBall(int number) {
    const auto found = spawnpointSpheres.find(number);
    if (found == spawnpointSpheres.end()) return;
    // A copy of the reference is taken first, because erasing the entry destroys the one in the
    // map.
    const Engine::Ref<VisualSphereSpawnpointController> waiting = found->second;
    spawnpointSpheres.erase(found);
    SharedData& shared = run.Shared();
    const Engine::Ref<VisualSphereView> view = waiting ? waiting->view : nullptr;
    if (!view || !shared.sphereManager) return;
    const Engine::Ref<SphereManager> spheres = shared.sphereManager;
    RunBall* const ball = run.Ball();
    if (!view->Object().IsActiveSelf() || !ball || !ball->TransitionCamera() || !ball->FinalCamera()) {
        spheres->ReleaseSphereView(view);
        return;
    }
    Economy& economy = run.Wallet();
    const bool added = economy.AddLife();
    // A full row has no slot for it: the ball flies off the top of the screen instead.
    const int slot = added ? economy.GetLives() - 1 : 0;
    const Vector3 target = added ? run.hud.SlotScreenPoint(slot)
                                 : Vector3(static_cast<float>(Engine::Screen::Width()) * 0.5f,
                                           static_cast<float>(Engine::Screen::Height()) * 1.5f, 0.0f);
    const auto life = SphereManager::PrepareForLife(*view, target, ball->TransitionCamera(), ball->FinalCamera(), slot);
    // The row shows the new ball as this one arrives in its slot; the flown view is done with then.
    life->StartCollectAnimation([spheres, view] {
        if (spheres && view) spheres->ReleaseSphereView(view);
    });
    // Drops references whose flight no longer exists, so the list does not grow with each
    // checkpoint.
    std::erase_if(flyingBalls, [](const auto& flying) { return !flying; });
    flyingBalls.push_back(life);
    // A ball that found no free slot still flies, but it is neither counted, logged nor announced.
    if (!added) return;
    run.Record().totalLivesCollect += 1;
    using EV = EventVocabulary;
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogCollect(EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::checkpoint,
                                          EV::OfferNames::pickUpLives, {.lives = 1});
    }
    run.hud.Notify(Localization::Get(&Localization::txt1Ball, "1 BALL"));
}

// Follows the same steps as CollectBall: the entry leaves the map first, and a hidden ticket is
// released unpaid. The result tells the caller whether the HUD's ticket number is already being
// animated.
bool RunCheckpoints::CollectTicket(int number) {
    const auto found = spawnpointTickets.find(number);
    if (found == spawnpointTickets.end()) return false;
    const Engine::Ref<TicketSpawnpointController> ticket = found->second;
    spawnpointTickets.erase(found);
    if (!ticket || !ticket->View()) return false;
    RunBall* const ball = run.Ball();
    if (!ticket->View()->Object().IsActiveSelf() || !ball || !ball->TransitionCamera()) {
        TicketView::ReleaseTicketView(*ticket->View());
        return false;
    }
    SharedData& shared = run.Shared();
    Economy& economy = run.Wallet();
    economy.AddTickets(1, EconomySettings::GetMaxTickets());
    run.Record().collectedTickets += 1;
    using EV = EventVocabulary;
    if (shared.eventAnalytics) {
        shared.eventAnalytics->LogCollect(EV::Source::level_normal, EV::Trigger::coreGame, EV::UserAction::checkpoint,
                                          EV::OfferNames::pickUpTickets, {.tickets = 1});
    }
    ticket->StartCollectAnimation(ball->TransitionCamera(), shared.ui->GetScreenPointForIngameTicket());
    std::erase_if(flyingTickets, [](const auto& flying) { return !flying; });
    // The controller moves from the waiting map to this list, so clearing the checkpoints does not
    // release a view in mid-flight, while LandFlights can still complete it.
    flyingTickets.push_back(ticket);
    // The balance was raised above, so the display counts up to a value the wallet already holds.
    shared.ui->ingameTickets->SetValueAnimated(economy.GetTickets(), EconomySettings::GetMaxTickets(),
                                               ticketsCountDelay);
    run.hud.Notify("1 TICKET");
    if (shared.analyticsFacade) {
        shared.analyticsFacade->LogResources(EV::ResCurrency::Ticket, EV::ResAction::Earn, "InLevelCheckpoint", 1,
                                             economy.GetLastUnlockedLevel());
    }
    GameEvents::Fire_OnTicketReached(GameType::Normal);
    return true;
}

// Ends running flights early. Both lists are emptied before their entries are finished, so a later
// call does not complete the same flight again.
void RunCheckpoints::LandFlights() {
    // A ticket's controller stays with its pooled view, and may be on a checkpoint again: only a flight completes.
    for (const auto& ticket : std::exchange(flyingTickets, {})) {
        if (ticket) ticket->FinishCollectAnimation();
    }
    // Has to be asked before the exchange below empties the list.
    const bool ballsFlew = std::ranges::any_of(flyingBalls, [](const auto& flying) { return bool(flying); });
    for (const auto& ball : std::exchange(flyingBalls, {})) {
        if (ball) ball->FinishCollectAnimation();
    }
    // A delay of zero shows the new row now, instead of after the wait set when the checkpoint was
    // reached.
    if (ballsFlew) run.hud.SetLives(run.Wallet().GetLives(), 0.0f);
}

// Only the level reported last is remembered: playing levels 5, 6 and 5 again, with a report from
// each, measures level 5 a second time.
void RunCheckpoints::StartFrameRateMeter(int levelID) {
    if (loggedFPSLevel != levelID) FPSCounter::Instance().SetActive(true);
}

void RunCheckpoints::StopFrameRateMeter() {
    FPSCounter::Instance().SetActive(false);
}

// Reports once and then turns the meter off. If the meter has no value yet, the level is not
// marked as reported, so its next checkpoint tries again.
void RunCheckpoints::ReportFrameRate(int levelID) {
    FPSCounter& meter = FPSCounter::Instance();
    if (loggedFPSLevel == levelID || !meter.HasFps()) return;
    const int fps = meter.GetFps();
    // The level window reads it to decide how far ahead it loads.
    UserPrefs::SetInt(measuredFrameRateKey, fps);
    if (EventAnalyticsController* const analytics = run.Shared().eventAnalytics) {
        // A desktop's nearest to a device model is its kind of machine.
        analytics->LogGameFeature("FPS", "", "Spawnpoint", "", Engine::Application::ProcessorName(), fps, 0.0f);
    }
    loggedFPSLevel = levelID;
    meter.SetActive(false);
}

// Handles contact with a checkpoint from start to end. The order matters: the checkpoint is
// activated and the respawn point moved, then the rewards are paid, and only then are the
// remaining rewards and the HUD refreshed from the new balances.
void RunCheckpoints::Gameplay_OnSpawnpointReached(Engine::Collider& collider) {
    if (!run.currentLevel) return;
    Level& level = *run.currentLevel;
    SharedData& shared = run.Shared();
    SharedGameplayData& record = run.Record();
    Economy& economy = run.Wallet();
    const int number = level.GetSpawnpointNumber(&collider);
    // Repeated contact with the same checkpoint is logged once. This happens before the connection
    // check, so a checkpoint that does not count is logged too.
    if (number != run.lastLoggedSpawnpoint) {
        RetiredAnalytics::LogCheckpointContinuousPlay(StateGame::SessionPlayTime() - run.lastRespawnTime);
        run.lastLoggedSpawnpoint = number;
    }
    // Without a connection no checkpoint counts, whichever level it belongs to.
    if (!NoNetManager::SpawnpointsActive()) return NoNetManager::ShowSpawnpointWarning(shared);
    if (!level.HaveSpawnpoint(&collider)) return;

    level.SetSpawnpointActivated(&collider, true);
    if (shared.soundController) shared.soundController->OnSpawnPoint();
    record.currentSpawnpointNumber = number;
    // Taken in world space, as the ball and the bats below are placed in the world and not in the
    // level's frame.
    const OrientedPoint respawn = level.GetSpawnpoint(&collider, Space::World);
    if (RunBall* ball = run.Ball()) ball->SetSpawnPoint(respawn);
    GameEvents::Fire_OnSpawnpointReached(GameType::Normal, number, collider);

    // Both rewards are tried before visibility is refreshed. With 2 lives of 3 the ball fills the
    // row, yet the ticket of this checkpoint is still hidden and goes back unpaid; a refresh
    // between the two calls would show it and pay both.
    CollectBall(number);
    const bool ticketCollected = CollectTicket(number);
    // A ticket just won is counted up by the display already.
    UpdateSpawnpointSpheresStates(!ticketCollected);
    // The row is told the new number of lives now but waits with it, so that the flying ball has
    // time to arrive.
    run.hud.SetLives(economy.GetLives(), livesRowDelay);
    record.currentSpawnpointDeaths = 0;
    run.skip.RefreshButtons();
    HapticFeedback::Trigger(HapticFeedback::HapticFeedbackType::ImpactMedium);
    record.resumeActivatedSpawnpoints.push_back(number);
    // At Halloween a cloud of bats marks the place the ball will come back to.
    if (SeasonDetails::IsHalloween())
        if (const Engine::Ref<Engine::SceneObject> bats = ResourceHandler::LoadParticleBatsCloud())
            bats->GetTransform().SetPosition(respawn.position);
    ReportFrameRate(record.levelID);
    if (shared.eventAnalytics)
        shared.eventAnalytics->LogCheckpoints(record, (record.runTime + economy.GetRunTime()) / 1000);
}

}  // namespace Vessa
