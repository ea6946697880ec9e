/*
 * Runs the sound controller through its loading, its switches, pauses, an ad and a ball's roll and
 * fall, and reads the result from the sources, the bus volumes or the recorded output. The
 * controller needs a few frames to become ready, so most tests run three before they look at a
 * source. Requests made earlier, such as music or emitters, have to wait and take effect then. The
 * last tests cover bindings, which keep sources muted until the controller has routed them to a
 * bus.
 */
#include "engine/audio/Audio.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Scene.h"
#include "foundation/ball/VessaTarget.h"
#include "gameplay/sound/SoundController.h"
#include "gameplay/sound/SoundEmitter.h"
#include "gameplay/sound/SoundOutputBinding.h"
#include "support/EngineTest.h"
#include "ui/UIPublicEvents.h"

namespace Vessa {
namespace {

using namespace Engine;
using Air = Shared::VessaTarget::StatesAir;

class SoundControllerTest : public EngineTest {
protected:
    SoundControllerTest() { Begin(); }

    // Kept apart from the constructor because a test that restarts the engine or destroys the
    // controller has to fetch a new one into `sound`.
    void Begin() {
        sound = SoundController::Init();
        sound->PrepareForEnvironment("City");
    }

    /// The source under `object` that has this clip.
    static Ref<AudioSource> SourceOf(const SceneObject& object, std::string_view clip) {
        // A source without a clip is passed over, and null is returned if none matches. Music()
        // and other callers use the result at once, so the clip must have been loaded by then.
        for (const auto& source : object.GetComponents<AudioSource>()) {
            if (source->clip && source->clip->Name() == clip) return source;
        }
        return nullptr;
    }
    AudioSource& Music() { return *SourceOf(sound->Object(), "SkyRoad"); }

    // Listens to the actual output for 0.2 s and takes the loudest sample. Recording begins before
    // the cause, so a short sound is not missed. Music counts as heard too, so it must be switched
    // off first.
    bool IsHeard(const std::function<void()>& cause) {
        Audio::BeginRecording();
        cause();
        RunSeconds(0.2f);
        return std::ranges::max(Audio::EndRecording()) > 500;
    }

    Ref<SoundController> sound;
};

TEST_F(SoundControllerTest, MusicThatLoadedFirstStartsWhenReadyAndResumesWhereItWasSwitchedOff) {
    sound->ChangeEnvironment(Assets::Load<EnvironmentSoundsHolder>("Prefabs/_Sound/EnvironmentsSounds_0"));
    RunFrames(3);
    EXPECT_TRUE(Music().IsPlaying());
    EXPECT_GT(Music().clip->Seconds(), 60);
    // Half the amplitude in decibels: 20 × log10(0.5) = -6.02.
    EXPECT_NEAR(Audio::BusVolume(AudioBus::Music), -6.02f, 0.01f);

    // Read before the switch goes off. The music must resume at this very sample, however far it
    // ran on in the two seconds that follow.
    const int position = Music().SamplePosition();
    sound->SetMusicVolume(0);
    RunSeconds(2);
    EXPECT_FALSE(Music().IsPlaying());
    sound->SetMusicVolume(1);
    EXPECT_EQ(Music().SamplePosition(), position);

    // The same clip in a holder with no start points: a random start has nothing to choose from
    // and must fall back to the beginning.
    sound->ChangeEnvironment(std::make_shared<EnvironmentSoundsHolder>(EnvironmentSoundsHolder{Music().clip, {}}));
    sound->GameMusicSetPredefinedRandomStartTime(true);
    EXPECT_EQ(Music().SamplePosition(), 0) << "music without start points";
}

TEST_F(SoundControllerTest, TheSwitchesSilenceTheirSoundsAndSurviveARestart) {
    sound->SetMusicVolume(0);
    RunFrames(3);
    // With the music off and the sounds still on, the bomb is silent while the button and the coin
    // are heard. The bomb's sound therefore goes by the music switch.
    EXPECT_FALSE(IsHeard([&] { sound->OnCollectable(CollectableTypes::bomb); }));
    EXPECT_TRUE(IsHeard(UIPublicEvents::FireOnUIButtonClicked));
    EXPECT_TRUE(IsHeard([&] { sound->OnCollectable(CollectableTypes::coin); }));

    sound->SetSoundVolume(0);
    Restart();
    // The new controller is told nothing about volumes, so both switches must come from what was
    // stored before the restart.
    Begin();
    RunFrames(3);
    EXPECT_FALSE(sound->IsMusicEnabled());
    EXPECT_FALSE(IsHeard([&] { sound->OnFinishReached(); }));
}

TEST_F(SoundControllerTest, AFailedConfigurationIsTriedAgainASecondLater) {
    const std::string assets = Assets::FullPath(".");
    // The assets are looked for in the wrong folder just long enough for the first attempt to
    // fail. The right folder is back before the second one.
    Assets::SetRoot(DataPath());
    RunSeconds(0.5f);
    Assets::SetRoot(assets);
    EXPECT_TRUE(TookError("(attempt 1/3). Status=Failed"));
    EXPECT_TRUE(TookError("Failed to load environment sounds: Failed"));
    // The result is ignored on purpose: the test does not depend on this message.
    TookError("Prefabs/_Sound/");

    RunSeconds(0.4f);
    // At 0.5 + 0.4 = 0.9 s the controller still waits, and at 1.2 s it is ready, so the retry
    // falls in between.
    EXPECT_EQ(sound->InitState(), SoundControllerInitState::LoadingConfig);
    RunSeconds(0.3f);
    EXPECT_TRUE(sound->IsReady());
}

TEST_F(SoundControllerTest, AnAdThatNeverShowsGivesTheSoundBack) {
    RunFrames(3);
    sound->OnAdAudioEvent(true);
    EXPECT_EQ(Audio::BusVolume(AudioBus::SoundFX), -80);
    // No closing event is sent. The controller has to bring the bus back from -80 dB to 0 by
    // itself within 0.6 s.
    RunSeconds(0.6f);
    EXPECT_EQ(Audio::BusVolume(AudioBus::SoundFX), 0);
}

TEST_F(SoundControllerTest, RollingFollowsTheSpeedAndALongFallDragsTheMusicDown) {
    auto& ball = SceneObject::Create("Ball").AddComponent<Shared::VessaTarget>();
    sound->SetVessaTarget(ball);
    sound->PrepareForSphere(VessaSphereModels{});
    RunFrames(3);
    sound->OnSphereStartMoving();
    ball.relativeVelocity = {0, 0, 10};
    // The rolling volume glides towards its value for the speed, so it gets two seconds to settle.
    RunSeconds(2);
    const AudioSource& rolling = *SourceOf(sound->Object(), "Roll");
    EXPECT_NEAR(rolling.volume, 0.25f, 0.01f);

    ball.stateAir = Air::AIR_DESCENDING;
    RunFrames(100);
    // After 100 frames of falling the rolling is silent but the music is untouched. The pitch
    // starts to sink somewhere in the next 60 frames, so a short drop does not affect the music.
    EXPECT_EQ(rolling.volume, 0);
    EXPECT_EQ(Music().pitch, 1);
    RunFrames(60);
    const float sunkenPitch = Music().pitch;
    EXPECT_LT(sunkenPitch, 0.3f);

    // A pause shows the music at its normal pitch but must remember the sunken one, as resuming
    // gives back exactly that value.
    sound->OnPause();
    EXPECT_EQ(Music().pitch, 1);
    sound->OnResume();
    EXPECT_EQ(Music().pitch, sunkenPitch);
    sound->OnSphereDeath();
    RunSeconds(3.1f);
    EXPECT_EQ(Music().volume, 1);
    EXPECT_FALSE(rolling.IsPlaying());
}

TEST_F(SoundControllerTest, AFastModeRaisesTheMusicWhileTheBallRollsNotTheRolling) {
    auto& ball = SceneObject::Create("Ball").AddComponent<Shared::VessaTarget>();
    sound->SetVessaTarget(ball);
    sound->PrepareForSphere(VessaSphereModels{});
    RunFrames(3);
    // The scale is static and is set back to 1 at the end, or later tests would hear raised music.
    // The checks here use EXPECT, so a failed one does not skip that last line.
    SphereSoundController::pitchScale() = 1.2f;
    sound->OnSphereStartMoving();
    ball.relativeVelocity = {0, 0, 10};
    RunSeconds(3);
    EXPECT_NEAR(Music().pitch, 1.2f, 0.01f);
    EXPECT_NEAR(SourceOf(sound->Object(), "Roll")->pitch, 1.0f, 0.01f);

    sound->OnPause();
    // Compare the fall above: a pause goes back to the normal pitch, which in a fast mode is the
    // scale and not 1.
    EXPECT_FLOAT_EQ(Music().pitch, 1.2f);
    sound->OnResume();
    sound->OnSphereStopMoving();
    EXPECT_FLOAT_EQ(Music().pitch, 1.2f);
    SphereSoundController::pitchScale() = 1.0f;
}

TEST_F(SoundControllerTest, EmittersOfEveryTypeWaitForTheControllerAndMayDieMeanwhile) {
    std::vector<Ref<SoundEmitter>> emitters;
    for (const SoundEmitterType type : EnumValues<SoundEmitterType>()) {
        emitters.emplace_back(SceneObject::Create("Emitter").AddComponent<SoundEmitter>())->type = type;
        sound->OnSoundEmitterCreated(emitters.back());
    }
    // One emitter dies before the controller has run a frame and another after one, so the waiting
    // list must cope with dead references at both moments. A Ref to a destroyed emitter tests
    // false, which is how the last loop passes over these two.
    DestroyImmediate(emitters[0]->Object());
    RunFrames();
    DestroyImmediate(emitters[1]->Object());
    RunFrames(2);
    for (const auto& emitter : emitters) EXPECT_TRUE(!emitter || emitter->GetComponent<AudioSource>());
}

TEST_F(SoundControllerTest, ABoxLandsSilentlyOnlyTheFirstTime) {
    // The floor's centre is at y = -1 and it is 1 high, so its top lies at -0.5.
    Build(R"({"position": [0, -1, 0], "BoxCollider": {"size": [20, 1, 20]}})");
    SceneObject& box = Build(
        R"({"position": [0, 1, 0], "BoxCollider": {}, "Rigidbody": {}, "SoundEmitter": {"type": "PushSmallBox"}})");
    box.GetComponent<SoundEmitter>()->Init(true, true);
    sound->OnSoundEmitterCreated(box.GetComponent<SoundEmitter>());
    RunFrames(3);
    const auto knocks = [&] { return box.GetComponent<AudioSource>()->IsPlaying(); };

    // RunUntil tells whether the knock came within the time. The first fall ends well inside 1.5 s
    // and must stay silent.
    EXPECT_FALSE(RunUntil(knocks, 1.5f));
    // Thrown up at 5 m/s, the box is back after about 2 × 5 / 9.81 = 1.02 s under normal gravity,
    // so the second landing fits in the time too.
    box.GetComponent<Rigidbody>()->SetVelocity({0, 5, 0});
    EXPECT_TRUE(RunUntil(knocks, 1.5f));
}

TEST_F(SoundControllerTest, ABindingMutesItsSourcesUntilTheyAreRouted) {
    const auto sources = Build(R"({
        "AudioSource": {"mute": true},
        "SoundOutputBinding": {"sourceConfigurations": [{"audioSource": "Radio", "outputBus": "Music"}]},
        "children": [{"name": "Radio", "AudioSource": {}}]})")
                             .GetComponentsInChildren<AudioSource>();
    // The first source is the object's own, muted in its data, and the second is the radio, which
    // was not. The binding mutes the radio while it waits but must give each source its own
    // setting back, so the first stays muted.
    EXPECT_TRUE(sources[1]->mute);
    RunFrames(3);
    EXPECT_TRUE(sources[0]->mute);
    EXPECT_FALSE(sources[1]->mute);
    EXPECT_EQ(sources[1]->bus, AudioBus::Music);
}

TEST_F(SoundControllerTest, ABindingRoutesEachSourceOnceToItsOwnBusOrToTheDefault) {
    // In the first case the bus called "Menu" is expected to read back as SoundFX. That still
    // differs from the Music default, so the result shows which of the two entries won.
    const struct {
        std::string_view json;
        std::vector<AudioBus> buses;  // of the object's sources, then its children's
    } cases[] = {
        // Listed and configured alike: its configured bus, whatever the order.
        {R"({"AudioSource": {}, "SoundOutputBinding": {"defaultOutputBus": "Music", "audioSources": ["."],
              "sourceConfigurations": [{"audioSource": ".", "outputBus": "Menu"}]}})",
         {AudioBus::SoundFX}},
        // Without the children and nothing listed, the object's own sources take the default.
        {R"({"AudioSource": {}, "SoundOutputBinding": {"defaultOutputBus": "Music",
              "includeChildren": false}, "children": [{"AudioSource": {}}]})",
         {AudioBus::Music, AudioBus::SoundFX}},
        // With something listed, only that; inactive children are bound too.
        {R"({"AudioSource": {}, "SoundOutputBinding": {"includeChildren": false,
              "sourceConfigurations": [{"audioSource": "Radio", "outputBus": "Music"}]},
              "children": [{"name": "Radio", "active": false, "AudioSource": {}}]})",
         {AudioBus::SoundFX, AudioBus::Music}},
        {R"({"SoundOutputBinding": {"defaultOutputBus": "Music"},
              "children": [{"name": "Radio", "active": false, "AudioSource": {}}]})",
         {AudioBus::Music}},
    };
    for (const auto& [json, buses] : cases) {
        const auto sources = Build(json).GetComponentsInChildren<AudioSource>(true);
        RunFrames(3);
        std::vector<AudioBus> found;
        for (const auto& source : sources) found.push_back(source->bus);
        EXPECT_EQ(found, buses) << json;
    }
}

TEST_F(SoundControllerTest, TheSlotMachineAndTheGateKeepTheirSoundsSilentUntilTheyAreRouted) {
    // With no controller there is nothing to route the sources, so the muting seen next comes from
    // the objects themselves.
    DestroyImmediate(sound->Object());
    for (const std::string_view path : {"Prefabs/_Level/SlotMachine", "Prefabs/_Level/FinishGate"}) {
        SceneObject& object = Instantiate(path);
        object.SetActive(true);
        const auto sources = object.GetComponentsInChildren<AudioSource>(true);
        // Without this check an object that lost its sources would pass the loop below unnoticed.
        ASSERT_FALSE(sources.empty()) << path;
        for (const auto& source : sources) EXPECT_TRUE(source->mute) << path;
    }
    Begin();
    RunFrames(3);
    for (const auto& source : Scene::FindComponents<AudioSource>(true)) {
        // The controller's own sources, such as the music, have buses of their own and are left
        // out.
        if (source->Object().GetComponentInParent<SoundController>()) continue;
        EXPECT_FALSE(source->mute) << source->Object().Name();
        EXPECT_EQ(source->bus, AudioBus::SoundFX) << source->Object().Name();
    }
}

}  // namespace
}  // namespace Vessa
