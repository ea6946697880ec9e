#include "engine/runtime/Runtime.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <random>
#include <thread>
#include <utility>

#include "engine/animation/Timeline.h"
#include "engine/assets/AssetRequest.h"
#include "engine/audio/Audio.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Application.h"
#include "engine/device/DesktopEvents.h"
#include "engine/device/Sdl.h"
#include "engine/device/Window.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Mesh.h"
#include "engine/runtime/PerRun.h"
#include "engine/scene/SceneGraph.h"
#include "engine/scene/UpdateLists.h"
#include "engine/storage/SettingsStore.h"

namespace Engine {
namespace {

bool isLooping = false;
FrameCost lastFrameCost;

using Steady = std::chrono::steady_clock;
using WallSeconds = std::chrono::duration<double>;

double ProcessorSeconds(std::clock_t ticks) {
    return static_cast<double>(ticks) / CLOCKS_PER_SEC;
}

/// A library that gives up exits from under the loop, as the display's does when the display goes away. The engine's
/// static parts would then die in an order that does not suit them, so the process ends at once instead.
void EndAtOnce() {
    if (isLooping) std::_Exit(EXIT_FAILURE);
}

/// Marks the loop as running, however it is left.
struct LoopMark {
    LoopMark() { isLooping = true; }
    LoopMark(const LoopMark&) = delete;
    LoopMark& operator=(const LoopMark&) = delete;
    ~LoopMark() { isLooping = false; }
};

/// Takes over a path that SDL has allocated.
std::string TakePath(char* path, std::string_view what) {
    const Sdl::Library& sdl = Sdl::Get();
    if (!path) throw std::runtime_error(fmt::format("Cannot find {}: {}", what, sdl.getError()));
    std::string text = std::unique_ptr<char, void (*)(void*)>(path, sdl.free).get();
    if (text.ends_with('/')) text.pop_back();
    return text;
}

void StepPhysics() {
    while (Time::NextPhysicsStep()) {
        Physics::ShowPoses(1.0f);
        UpdateLists::RunFixedUpdates();
        Physics::Step(Time::FixedDeltaTime());
        Routines::Resume(RoutinePhase::AfterPhysicsStep);
    }
    Physics::ShowPoses(Time::StepFraction());
    Physics::BuildAhead();
}

/// Once a second, if the heap keeps many megabytes more freed than the least it kept since it last gave some back, as
/// after the window of levels has let a level go, it hands their pages back to the system. Otherwise it keeps them for
/// later, and what the game holds never falls from its highest. That takes about a millisecond, and comes seldom: what
/// it cannot give back, scattered between what is in use, does not call for it again.
struct FreedPages {
    std::size_t leastFree = 0;
    bool giveBackNow = false;
};

void GiveBackFreedPages() {
    constexpr int framesApart = 60;
    constexpr std::size_t manyFreeBytes = 8U << 20U;
    FreedPages& pages = PerRun<FreedPages>();
    std::size_t& leastFree = pages.leastFree;
    if (std::exchange(pages.giveBackNow, false)) {
        malloc_trim(0);
        leastFree = mallinfo2().fordblks;
        return;
    }
    if (Time::FrameCount() % framesApart != 0) return;
    const std::size_t free = mallinfo2().fordblks;
    leastFree = std::min(leastFree, free);
    if (free < leastFree + manyFreeBytes) return;
    malloc_trim(0);
    leastFree = mallinfo2().fordblks;
}

}  // namespace

Runtime::Runtime(const RuntimeOptions& options) {
    // The C library gives every thread that allocates a heap of its own, and each keeps what was freed in it. The
    // software driver's threads and the synthesiser's would hold 13 MB so, on top of what they use; they allocate
    // seldom, so one heap for all costs them nothing that the frames show.
    mallopt(M_ARENA_MAX, 1);
    std::string dataPath = options.dataPath;
    bool dataIsScratch = options.dataIsScratch;
    if (dataPath.empty()) {
        dataPath = TakePath(Sdl::Get().getPrefPath("", options.name.c_str()), "the user's data folder");
        if (!options.scratchFolder.empty()) {
            dataPath += "/" + options.scratchFolder;
            std::filesystem::create_directories(dataPath);
            dataIsScratch = true;
        }
    }
    SettingsStore::Open(dataPath);
    Application::Begin({.name = options.name,
                        .version = options.version,
                        .dataPath = dataPath,
                        .launchLink = options.launchLink,
                        .hasDesktop = options.hasDesktop,
                        .isEditor = options.isEditor,
                        .dataIsScratch = dataIsScratch});
    Assets::SetRoot(Application::ProgramFolder() + "/assets");
    if (options.hasDesktop) Window::Open(options.name, options.screenSize.x, options.screenSize.y);
    Screen::SetSize(options.hasDesktop ? Window::Size() : options.screenSize);
    if (options.hasDesktop) Audio::OpenDevice();
    Random::Seed(options.seed.value_or(std::random_device()()));
    Clock::Replace(options.now);
    Time::Reset();
    Input::Reset();
}

Runtime::~Runtime() {
    Application::End();
    Graphics::StopRehearsals();
    SceneGraph::Clear();
    Routines::Clear();
    RunValues::DropAll();
    Timeline::Clear();
    Audio::Reset();
    Graphics::Reset();
    Gui::Reset();
    AssetRequestBase::DropPending();
    Assets::Clear();
    SettingsStore::Close();
}

void Runtime::Step(double seconds, bool draw) {
    const auto start = Steady::now();
    const std::clock_t processorStart = std::clock();
    lastFrameCost = {};
    Clock::Advance(TimeSpan::FromSeconds(seconds));
    if (Application::IsInBackground()) {
        Audio::Hush();
        return Time::Skip(seconds);
    }

    Time::BeginFrame(seconds);
    Input::BeginFrame();
    AssetRequestBase::CompletePending();

    UpdateLists::RunStarts();
    StepPhysics();

    Canvas::FitAll();
    EventSystem::ProcessFrame();

    UpdateLists::RunUpdates();
    Routines::Resume(RoutinePhase::AfterUpdate);
    Timeline::AdvanceAll(Time::DeltaTime(), Time::UnscaledDeltaTime());

    UpdateLists::RunLateUpdates();
    Audio::Update(Time::UnscaledDeltaTime());

    Gui::RunFrame();
    if (draw) {
        const auto drawStart = Steady::now();
        const std::clock_t drawProcessorStart = std::clock();
        Guarded(Graphics::DrawFrame);
        lastFrameCost.draw = WallSeconds(Steady::now() - drawStart).count();
        lastFrameCost.drawProcessor = ProcessorSeconds(std::clock() - drawProcessorStart);
    }
    Routines::Resume(RoutinePhase::EndOfFrame);
    SceneGraph::EndFrame();
    SettingsStore::EndFrame();
    Mesh::LetIdleListsGo();
    GiveBackFreedPages();
    lastFrameCost.update = WallSeconds(Steady::now() - start).count() - lastFrameCost.draw;
    lastFrameCost.updateProcessor = ProcessorSeconds(std::clock() - processorStart) - lastFrameCost.drawProcessor;
}

FrameCost Runtime::LastFrameCost() {
    return lastFrameCost;
}

void Runtime::GiveBackFreedPagesAfterFrame() {
    PerRun<FreedPages>().giveBackNow = true;
}

int Runtime::Run() {
    constexpr auto frame = std::chrono::duration_cast<Steady::duration>(WallSeconds(frameSeconds));

    // Frames are due on a fixed grid and are timed by it, not by when the thread woke, so that motion is even.
    auto due = Steady::now();
    // Registered late, so that it runs ahead of the destructors of all that start-up has made.
    [[maybe_unused]] static const int registered = std::atexit(EndAtOnce);
    const LoopMark looping;
    while (!Application::IsQuitting()) {
        const auto previous = std::exchange(due, std::max(due + frame, Steady::now()));
        std::this_thread::sleep_until(due);
        DesktopEvents::Poll();
        Step(due - previous == frame ? frameSeconds : WallSeconds(due - previous).count(), true);
    }
    return Application::ExitCode();
}

}  // namespace Engine
