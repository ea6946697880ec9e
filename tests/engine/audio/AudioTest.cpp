/*
 * Plays a two-beat synthesised clip through one source and checks what comes out: recorded peaks,
 * the playback position, or the errors raised while a score is read. The tests about loudness
 * change a setting and then call Listen, which records a stretch of engine time. The tests about
 * scores parse JSON under a file name and expect that name in the error. The last one walks the
 * game's own sound files and looks at their samples directly.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "support/EngineTest.h"

namespace Engine {
namespace {

class AudioTest : public EngineTest {
protected:
    /// The loudest sample in each ear, once changes have faded in.
    Vector2 Listen() {
        Audio::BeginRecording();
        RunSeconds(0.2f);
        const auto samples = Audio::EndRecording();
        Vector2 peaks;
        // Volume changes fade, so the first half of the recording is skipped. The index still
        // counts from the start, which keeps even samples left and odd ones right wherever the
        // second half begins.
        for (std::size_t i = samples.size() / 2; i < samples.size(); ++i) {
            float& peak = i % 2 == 0 ? peaks.x : peaks.y;
            peak = std::max(peak, std::abs(static_cast<float>(samples[i])) / 32768);
        }
        return peaks;
    }

    AudioSource& source = *Build(R"({"AudioSource": {"clip": {"beats": 2, "parts": [{"step": 2, "tones": [{}]}]}}})")
                               .GetComponent<AudioSource>();
};

TEST_F(AudioTest, ASoundIsHeardAtTheVolumeOfItsOwnBus) {
    source.Play();
    const float full = Listen().x;
    EXPECT_GT(full, 0.2f);
    ASSERT_EQ(Audio::RecordedClips().size(), 1U);
    EXPECT_FLOAT_EQ(Audio::RecordedClips().begin()->second, 1);

    Audio::SetBusVolume(AudioBus::Music, -80);
    // A gain of -6.02 dB is 10^(-6.02 / 20), about 0.5, hence half the peak. The music bus,
    // silenced just before, must not matter to this source.
    Audio::SetBusVolume(AudioBus::SoundFX, -6.02f);
    EXPECT_NEAR(Listen().x, full / 2, 0.01f);
    Audio::SetBusVolume(AudioBus::SoundFX, -80);
    EXPECT_EQ(Listen(), Vector2());
    // What a silenced bus plays is not heard.
    EXPECT_TRUE(Audio::RecordedClips().empty());
}

TEST_F(AudioTest, ManySoundsAtOnceDoNotClip) {
    // One such sound peaks above 0.2, so twelve simply added would pass 2.4. The mix has to hold
    // them below full scale and still stay loud.
    for (int i = 0; i < 12; ++i) source.PlayOneShot(source.clip);
    EXPECT_THAT(Listen().x, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.99f)));
}

TEST_F(AudioTest, ASpatialSoundComesFromItsSideAndEndsAtItsRange) {
    SceneObject::Create("Ears").AddComponent<AudioListener>();
    source.spatialBlend = 1;
    source.Play();
    source.GetTransform().SetPosition({5, 0, 0});
    const Vector2 ears = Listen();
    EXPECT_GT(ears.y, 2 * ears.x);
    source.GetTransform().SetPosition({0, 0, source.maxDistance});
    EXPECT_EQ(Listen(), Vector2());
}

TEST_F(AudioTest, KeepsTimeWithoutSynthesisingWhileNobodyListens) {
    // Starting one second in at half speed, one second of play reaches 1.5 seconds. Another 1.1
    // would reach 2.05, which is past the clip's end.
    source.Seek(AudioClip::SampleRate());
    source.pitch = 0.5f;
    source.Play();
    RunSeconds(1);
    EXPECT_NEAR(source.SamplePosition(), AudioClip::SampleRate() * 1.5, 5);
    RunSeconds(1.1f);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.clip->IsPrepared());
}

TEST_F(AudioTest, AWrongNoteIsAnErrorThatNamesTheFile) {
    const Json score = Json::Parse(R"({"parts": [{"notes": ["C4 H4"]}]})", "Tune.json");
    EXPECT_THAT([&] { AudioClip::FromJson(score); },
                testing::ThrowsMessage<DataError>(testing::ContainsRegex("Tune.json.*H4")));
}

// A filter without resonance divides by zero, and a sound longer than minutes would not fit in memory.
TEST_F(AudioTest, AScoreThatCannotSoundIsAnErrorThatNamesTheFile) {
    // Each score is paired with words its error must contain. The length limit is reached in three
    // ways: by the beats, by where a part starts, and by a tone's release.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"parts": [{"tones": [{"filter": "BandPass", "resonance": 0}]}]})", "resonance"},
        {R"({"beats": 1e20})", "last at most"},
        {R"({"parts": [{"at": [1e30]}]})", "last at most"},
        {R"({"parts": [{"tones": [{"release": 1e9}]}]})", "last at most"},
    };
    for (const auto& [text, problem] : cases) {
        const Json score = Json::Parse(text, "Hum.json");
        EXPECT_THAT([&] { AudioClip::FromJson(score); },
                    testing::ThrowsMessage<DataError>(
                        testing::AllOf(testing::HasSubstr("Hum.json"), testing::HasSubstr(problem))));
    }
}

TEST_F(AudioTest, EverySoundBeginsEndsOrLoopsWithoutAClick) {
    constexpr int slack = 500;
    for (const std::string& path : Assets::List("Sounds")) {
        if (path.starts_with("Sounds/Instruments")) continue;
        const auto clip = Assets::Load<AudioClip>(path);
        const auto samples = clip->Samples();
        const std::size_t stride = clip->IsStereo() ? 2 : 1;
        int steepestNearEnd = 0;
        // The jump from the last sample back to the first may be little more than the steps the
        // sound makes anyway: with steps of up to 300 near the end, it must stay under 800.
        // Stepping by the stride compares a channel with itself. A clip needs at least 200 samples
        // plus one stride.
        for (std::size_t i = samples.size() - 200; i < samples.size(); ++i) {
            steepestNearEnd = std::max(steepestNearEnd, std::abs(samples[i] - samples[i - stride]));
        }
        EXPECT_LT(std::abs(samples.front() - samples[samples.size() - stride]), steepestNearEnd + slack) << path;
        EXPECT_THAT(std::ranges::max(samples), testing::AllOf(testing::Gt(8000), testing::Lt(30000))) << path;
    }
}

}  // namespace
}  // namespace Engine
