/*
 * Draws the sound menu in one of three states, set by isOpen and soundInfo: closed, the list of
 * holders, or the info page. Choosing a holder loads its asset and hands it to the ball's
 * SphereSoundController or to the shared SoundController. soundInfoString carries the last result
 * to both the timed label and the info page. The layout is counted in uiUnit, which Start sets
 * once.
 */
#include "devtools/sound/SphereSoundHolderSwitchingUI.h"

#include "engine/audio/Audio.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/device/Screen.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Scene.h"
#include "gameplay/ball/Gameplay.h"
#include "gameplay/sound/EnvironmentSoundsHolder.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SphereSoundController.h"
#include "gameplay/sound/SphereSoundsHolder.h"

namespace Vessa {
namespace {

using namespace Engine;

// The ninth row ends at 1 + 88 + 10 = 99 units, and uiUnit is at most a hundredth of the height,
// so a full column fits on the screen.
constexpr int buttonsPerColumn = 9;

std::string ClipName(const Asset<AudioClip>& clip) {
    return clip ? clip->Name() : "none";
}

// "a/b/Ball" gives "Ball"; a path without a slash stays whole.
std::string AssetName(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

REGISTER_COMPONENT(SphereSoundHolderSwitchingUI);

void SphereSoundHolderSwitchingUI::Describe(Fields& fields) {
    fields("sphereSoundHolders", sphereSoundHolders)("environmentSoundHolders", environmentSoundHolders);
    fields("testingSnapshots", testingSnapshots);
}

void SphereSoundHolderSwitchingUI::Start() {
    for (const std::string& holder : sphereSoundHolders) Log::Info("Ball sounds holder: {}", AssetName(holder));
    // A hundredth of the height, as on a wide screen, but narrow enough for two buttons side by side on a tall one.
    uiUnit = std::floor(
        std::min(static_cast<float>(Screen::Height()) / 100.0f, static_cast<float>(Screen::Width()) / 90.0f));
    // A practice scene has no loading state to make the game's sound: it is made here, on the scene's ball.
    SoundController& sound = SoundController::Instance ? *SoundController::Instance : SoundController::Init();
    // Without a ball in the scene the controller is still there, only no target is set here.
    if (const Ref<Gameplay> gameplay = Scene::FindComponent<Gameplay>())
        sound.SetVessaTarget(gameplay->GetVessaTarget());
}

// Closes the menu first, so that the result shows over the scene for infoSeconds. The text is set
// even when the load fails, but the ball is handed only a holder that loaded and otherwise keeps
// the sounds it has.
void SphereSoundHolderSwitchingUI::ChangeSphereSound(const std::string& holder) {
    isOpen = false;
    switchedBallSoundsTimestamp = Time::Now() + infoSeconds;
    const Asset<SphereSoundsHolder> sounds = Assets::TryLoad<SphereSoundsHolder>(holder);
    soundInfoString =
        sounds ? fmt::format("Accelerate loop: {}\n Engine loop:{}\n Rolling loop:{}", ClipName(sounds->accelerateLoop),
                             ClipName(sounds->engineLoop), ClipName(sounds->rollingLoop))
               : holder + " can't be loaded";
    const Ref<SphereSoundController> ball = Scene::FindComponent<SphereSoundController>();
    if (sounds && ball) ball->LoadSphereSounds(sounds);
}

// A holder that can't be loaded leaves the music as it is. Unlike a change of the ball's sounds,
// this one sets no text.
void SphereSoundHolderSwitchingUI::ChangeEnvironmentSound(const std::string& holder) {
    isOpen = false;
    const Asset<EnvironmentSoundsHolder> music = Assets::TryLoad<EnvironmentSoundsHolder>(holder);
    if (music && SoundController::Instance) SoundController::Instance->ChangeEnvironment(music);
}

void SphereSoundHolderSwitchingUI::OnGui() {
    const Vector2 screen = Screen::Size();
    const float u = uiUnit;
    Gui::SetFontSize(screen.y / 30.0f);
    // The timestamp starts at -1, so no label shows before the first switch. It is drawn ahead of
    // the pages and so does not depend on which one is open.
    if (Time::Now() < switchedBallSoundsTimestamp) {
        Gui::Label({u, 11 * u, screen.x - 2 * u, screen.y / 2}, soundInfoString, {.align = Vector2(0.5f, 0.0f)});
    }
    // One page at a time: the two small buttons below appear only while both pages are closed.
    if (isOpen) return DrawMenu();
    if (soundInfo) return DrawInfo();
    if (Gui::Button({screen.x - 10 * u, 0, 10 * u, 10 * u}, "SD")) isOpen = true;
    if (Gui::Button({screen.x - 20 * u, 0, 10 * u, 10 * u}, "i")) soundInfo = true;
}

void SphereSoundHolderSwitchingUI::DrawMenu() {
    const Vector2 screen = Screen::Size();
    const float u = uiUnit;
    Gui::Box({0, 0, screen.x, screen.y});
    if (Gui::Button({screen.x - 10 * u, 0, 10 * u, 10 * u}, "X")) isOpen = false;
    for (std::size_t i = 0; i < sphereSoundHolders.size(); ++i) {
        // The list fills downwards, then to the right: entry 10 lands in column 1, row 1, at x =
        // 44 units and y = 12 units.
        const auto column = static_cast<float>(i / buttonsPerColumn);
        const auto row = static_cast<float>(i % buttonsPerColumn);
        if (Gui::Button({u + 43 * u * column, u + 11 * u * row, 42 * u, 10 * u}, AssetName(sphereSoundHolders[i]))) {
            // The choice has closed the menu, so the rest of it is not drawn this time.
            return ChangeSphereSound(sphereSoundHolders[i]);
        }
    }
    for (std::size_t i = 0; i < environmentSoundHolders.size(); ++i) {
        // Stacked upwards from the bottom: the first button's top is 31 units above the lower
        // edge, the third's 53.
        const float y = screen.y - 31 * u - 11 * u * static_cast<float>(i);
        if (Gui::Button({screen.x - 10 * u, y, 10 * u, 10 * u}, std::to_string(i + 1))) {
            return ChangeEnvironmentSound(environmentSoundHolders[i]);
        }
    }
}

void SphereSoundHolderSwitchingUI::DrawInfo() {
    const Vector2 screen = Screen::Size();
    const float u = uiUnit;
    Gui::Box({0, 0, screen.x, screen.y});
    // Left of the close button, so that a long text never runs under it.
    Gui::Label({u, u, screen.x - 12 * u, screen.y / 2}, soundInfoString);
    if (Gui::Button({screen.x - 10 * u, 0, 10 * u, 10 * u}, "X")) soundInfo = false;
    // The button is drawn either way; without a controller a press does nothing.
    if (Gui::Button({screen.x - 43 * u, screen.y - 10 * u, 42 * u, 10 * u}, "Mute Music") &&
        SoundController::Instance) {
        SoundController::Instance->MuteMusic();
    }
    if (Gui::Button({screen.x - 85 * u, screen.y - 10 * u, 42 * u, 10 * u}, "Jump Music") &&
        SoundController::Instance) {
        SoundController::Instance->GameMusicSetPredefinedRandomStartTime(false);
    }
    for (std::size_t i = 0; i < testingSnapshots.size(); ++i) {
        const Snapshot& snapshot = testingSnapshots[i];
        const float y = screen.y - 31 * u - 11 * u * static_cast<float>(i);
        if (Gui::Button({screen.x - 43 * u, y, 42 * u, 10 * u}, snapshot.name)) {
            // Both levels change with one press, and the text set below takes the place of the
            // last ball switch's.
            Audio::SetBusVolume(AudioBus::SoundFX, snapshot.soundDecibels);
            Audio::SetBusVolume(AudioBus::Music, snapshot.musicDecibels);
            soundInfoString = fmt::format("Snapshot {}: sound {} dB, music {} dB", snapshot.name,
                                          snapshot.soundDecibels, snapshot.musicDecibels);
        }
    }
}

}  // namespace Vessa
