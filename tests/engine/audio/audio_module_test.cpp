#include "engine/audio/audio_module.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/one_shot_voices.h"
#include "engine/core/heap_allocations.h"
#include "support/engine_fixture.h"

namespace {

using engine::AudioClip;
using engine::AudioClipRef;
using engine::AudioModule;
using engine::AudioSource;

constexpr int kRate = engine::AudioDevice::kLoopbackSampleRate;

AudioClipRef tone(float frequency, float seconds, float amplitude = 0.5f) {
    std::vector<std::int16_t> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<std::int16_t>(
            amplitude * 32767 * std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / kRate));
    return std::make_shared<const AudioClip>("tone", kRate, 1, std::move(samples));
}

// The left channel of the loopback mix.
class Mix {
public:
    explicit Mix(std::vector<std::int16_t> left) : left_(std::move(left)) {}

    // OpenAL Soft dithers its 16-bit output: silence is a hiss far below one bit.
    bool quiet() const { return rms() < 1e-3; }
    double rms() const {
        double sum = 0;
        for (const std::int16_t sample : left_) sum += double(sample) * sample;
        return left_.empty() ? 0 : std::sqrt(sum / static_cast<double>(left_.size())) / 32768;
    }
    // Zero crossings per second (twice the frequency of a pure tone); a crossing counts once the
    // signal is well past zero, so the dither's hiss counts for nothing.
    double crossingsPerSecond() const {
        constexpr int kMargin = 1000;
        int crossings = 0;
        int side = 0;
        for (const std::int16_t sample : left_) {
            const int now = sample > kMargin ? 1 : (sample < -kMargin ? -1 : side);
            if (side != 0 && now != side) ++crossings;
            side = now;
        }
        return crossings * double(kRate) / static_cast<double>(left_.size());
    }
    // How strongly the mix holds a frequency (a single-bin Fourier transform), 0 to about 0.5.
    double strengthAt(double frequency) const {
        double re = 0, im = 0;
        for (std::size_t i = 0; i < left_.size(); ++i) {
            const double phase = 2 * std::numbers::pi * frequency * static_cast<double>(i) / kRate;
            re += left_[i] * std::cos(phase);
            im += left_[i] * std::sin(phase);
        }
        return std::hypot(re, im) / static_cast<double>(left_.size()) / 32768;
    }

private:
    std::vector<std::int16_t> left_;
};

// An engine whose audio module mixes into memory, with one source to play on.
class Loopback {
public:
    Loopback() { fixture.engine().addModule(audio); }
    // The engine calls its modules when it shuts down: before the module goes.
    ~Loopback() { fixture.engine().shutdown(); }

    AudioSource& source() {
        if (!source_) source_ = &fixture.world().create("Speaker").add<AudioSource>();
        return *source_;
    }
    // Runs a frame, then mixes the given time.
    Mix frameThenListen(double seconds) {
        fixture.frames(1);
        return listen(seconds);
    }
    // A voice that stops or pauses fades out over a few milliseconds: the mix is heard after that.
    Mix frameThenListenAfterFade(double seconds) {
        fixture.frames(1);
        listen(0.02);
        return listen(seconds);
    }
    Mix listen(double seconds) {
        std::vector<std::int16_t> stereo(2 * static_cast<std::size_t>(seconds * kRate));
        audio.device()->render(stereo);
        std::vector<std::int16_t> left(stereo.size() / 2);
        for (std::size_t i = 0; i < left.size(); ++i) left[i] = stereo[2 * i];
        return Mix(std::move(left));
    }

    testing_support::EngineFixture fixture;
    AudioModule audio{fixture.engine(), AudioModule::Output::Loopback};

private:
    AudioSource* source_ = nullptr;
};

TEST(AudioModule, OpensTheLoopbackDeviceAndProvidesTheSystem) {
    Loopback rig;
    ASSERT_TRUE(rig.audio.audible());
    EXPECT_EQ(rig.fixture.engine().findService<engine::AudioSystem>(), &rig.audio.system());
    EXPECT_TRUE(rig.frameThenListen(0.1).quiet());
}

TEST(AudioModule, AOneShotIsHeardAndAMutedSourceIsNot) {
    Loopback rig;
    rig.source().playOneShot(tone(440, 0.5f));
    EXPECT_GT(rig.frameThenListen(0.1).rms(), 0.1);

    Loopback muted;
    muted.source().setMute(true);
    muted.source().setClip(tone(440, 0.5f));
    muted.source().play();
    muted.source().playOneShot(tone(660, 0.5f));
    EXPECT_TRUE(muted.frameThenListen(0.1).quiet());
    EXPECT_TRUE(muted.source().isPlaying());

    muted.source().setMute(false);  // both the clip and the one-shot come back
    const Mix unmuted = muted.frameThenListen(0.1);
    EXPECT_GT(unmuted.strengthAt(440), 0.05);
    EXPECT_GT(unmuted.strengthAt(660), 0.05);
}

TEST(AudioModule, HalfPitchHalvesTheFrequency) {
    Loopback rig;
    rig.source().setClip(tone(1000, 2));
    rig.source().setLoop(true);
    rig.source().play();
    const double normal = rig.frameThenListen(0.25).crossingsPerSecond();
    EXPECT_NEAR(normal, 2000, 20);
    rig.source().setPitch(0.5f);
    EXPECT_NEAR(rig.frameThenListen(0.25).crossingsPerSecond(), normal / 2, 20);
}

TEST(AudioModule, OneShotsOverlapWithoutReplacingTheClip) {
    Loopback rig;
    rig.source().setClip(tone(300, 2));
    rig.source().play();
    rig.source().playOneShot(tone(700, 1));
    rig.listen(0.05);
    rig.source().playOneShot(tone(1100, 1));
    const Mix mix = rig.frameThenListen(0.2);
    for (const double frequency : {300.0, 700.0, 1100.0}) EXPECT_GT(mix.strengthAt(frequency), 0.05) << frequency;
    EXPECT_EQ(rig.source().oneShotCount(), 2u);
}

TEST(AudioModule, AStoppedSourceGoesQuietOneShotsIncluded) {
    Loopback rig;
    rig.source().setClip(tone(440, 2));
    rig.source().setLoop(true);
    rig.source().play();
    rig.source().playOneShot(tone(880, 2));
    EXPECT_GT(rig.frameThenListen(0.1).rms(), 0.1);
    rig.source().stop();
    EXPECT_TRUE(rig.frameThenListenAfterFade(0.1).quiet());
    EXPECT_FALSE(rig.source().isPlaying());
}

// A game sent to the background must not come back to a click or a crash half played, nor to one
// asked for as it left; the music is the device's to hold (a loopback device has no pause).
TEST(AudioModule, TheBackgroundDropsTheOneShotsPlayingAndAskedFor) {
    Loopback rig;
    rig.source().setClip(tone(300, 2));
    rig.source().setLoop(true);
    rig.source().play();
    rig.source().playOneShot(tone(880, 2));
    const Mix before = rig.frameThenListen(0.1);
    EXPECT_GT(before.strengthAt(880), 0.05);

    rig.source().playOneShot(tone(1100, 2));
    rig.fixture.engine().enterBackground();
    const Mix after = rig.frameThenListenAfterFade(0.2);
    EXPECT_GT(after.strengthAt(300), 0.05);
    EXPECT_LT(after.strengthAt(880), 0.01);
    EXPECT_LT(after.strengthAt(1100), 0.01);
}

TEST(AudioModule, PauseHoldsTheClipAndResumeGoesOn) {
    Loopback rig;
    rig.source().setClip(tone(440, 2));
    rig.source().play();
    rig.frameThenListen(0.1);
    rig.source().pause();
    EXPECT_TRUE(rig.frameThenListenAfterFade(0.1).quiet());
    EXPECT_TRUE(rig.source().isPaused());
    rig.source().resume();
    EXPECT_GT(rig.frameThenListen(0.1).rms(), 0.1);
}

TEST(AudioModule, ALoopingClipGoesOnAndAnotherOneEnds) {
    Loopback rig;
    rig.source().setClip(tone(440, 0.1f));
    rig.source().setLoop(true);
    rig.source().play();
    rig.frameThenListen(0.5);
    EXPECT_GT(rig.frameThenListen(0.1).rms(), 0.1);
    EXPECT_TRUE(rig.source().isPlaying());

    rig.source().setLoop(false);
    rig.frameThenListen(0.2);
    rig.fixture.frames(1);
    EXPECT_FALSE(rig.source().isPlaying());
    EXPECT_TRUE(rig.listen(0.1).quiet());
}

TEST(AudioModule, ADeactivatedSourceFallsSilent) {
    Loopback rig;
    rig.source().setClip(tone(440, 2));
    rig.source().play();
    rig.source().playOneShot(tone(880, 2));
    EXPECT_GT(rig.frameThenListen(0.1).rms(), 0.1);
    rig.source().object().setActive(false);
    EXPECT_TRUE(rig.frameThenListenAfterFade(0.1).quiet());
}

TEST(AudioModule, APointShotIsLoudAtTheListenerAndFadesFarAway) {
    Loopback rig;
    rig.audio.system().playOneShotAt(tone(440, 1), engine::Vec3(0), 1);
    const double near = rig.frameThenListen(0.1).rms();
    EXPECT_GT(near, 0.1);

    Loopback far;
    far.audio.system().playOneShotAt(tone(440, 1), engine::Vec3(0, 0, 100), 1);
    const double distant = far.frameThenListen(0.1).rms();
    EXPECT_GT(distant, 0);
    EXPECT_LT(distant, near / 20);
}

TEST(AudioModule, WhenEveryVoiceSoundsANewOneShotTakesTheOldest) {
    Loopback rig;
    for (std::size_t i = 0; i < engine::OneShotVoices::kVoices; ++i) rig.source().playOneShot(tone(440, 2, 0.02f));
    rig.frameThenListen(0.05);
    rig.source().playOneShot(tone(1000, 2, 0.3f));
    const Mix mix = rig.frameThenListen(0.1);
    EXPECT_GT(mix.strengthAt(1000), 0.05);
    EXPECT_GT(mix.strengthAt(440), 0.05);
}

// Without a device the state still runs as it would with one: a clip ends after its length.
TEST(SilentAudioModule, SaysSoOnceAndStillEndsClips) {
    testing_support::EngineFixture fixture(0.1f);
    AudioModule audio(fixture.engine(), AudioModule::Output::Silent);
    fixture.engine().addModule(audio);
    EXPECT_FALSE(audio.audible());
    auto& source = fixture.world().create("Speaker").add<AudioSource>();
    source.setClip(tone(440, 0.45f));
    source.play();
    source.playOneShot(tone(440, 0.1f));
    audio.system().playOneShotAt(tone(440, 0.1f), engine::Vec3(0), 1);
    fixture.frames(4);
    EXPECT_TRUE(source.isPlaying());
    fixture.frames(1);
    EXPECT_FALSE(source.isPlaying());

    source.setPitch(2);
    source.setLoop(true);
    source.play();
    fixture.frames(10);
    EXPECT_TRUE(source.isPlaying());
    int left = 0;
    audio.system().takePending([&left](const auto&) { ++left; });
    EXPECT_EQ(left, 0);
    fixture.engine().shutdown();
}

// A sound played in the middle of a run (a near miss's whoosh) costs the frame no heap
// allocation, the first one included: the lists of sounds asked for have room from the start
// and keep their storage from frame to frame.
TEST(SilentAudioModule, ASoundPlayedInASteadyFrameAllocatesNothing) {
    testing_support::EngineFixture fixture(0.02f);
    AudioModule audio(fixture.engine(), AudioModule::Output::Silent);
    fixture.engine().addModule(audio);
    auto& source = fixture.world().create("Speaker").add<AudioSource>();
    const AudioClipRef clip = tone(440, 0.1f);
    fixture.frames(3);
    for (int frame = 0; frame < 3; ++frame) {
        const std::int64_t before = engine::HeapAllocations::count();
        source.playOneShot(clip);
        audio.system().playOneShotAt(clip, engine::Vec3(0), 1);
        fixture.frames(1);
        EXPECT_EQ(engine::HeapAllocations::count() - before, 0) << "frame " << frame;
    }
    EXPECT_EQ(source.oneShotCount(), 3U);
    fixture.engine().shutdown();
}

}  // namespace
