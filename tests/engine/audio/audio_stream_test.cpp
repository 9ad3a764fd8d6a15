#include "engine/audio/audio_stream.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_module.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/platform/asset_folder.h"
#include "engine/app/assets.h"
#include "support/engine_fixture.h"
#include "support/log_capture.h"
#include "support/temporary_folder.h"

namespace {

using engine::AudioClipRef;
using engine::AudioStream;

std::vector<std::int16_t> decodeWhole(const AudioClipRef& clip) {
    std::string failure;
    auto stream = AudioStream::open(*clip, failure);
    EXPECT_TRUE(stream) << failure;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(clip->frames() * clip->channels()));
    if (stream) samples.resize(static_cast<std::size_t>(stream->fill(samples.data(), clip->frames(), false)) *
                               static_cast<std::size_t>(clip->channels()));
    return samples;
}

// A sound of `seconds` at 48 kHz, mono, written as Ogg Vorbis into sounds/NAME.ogg of `folder`.
void writeTone(const std::filesystem::path& folder, const std::string& name, float frequency, double seconds) {
    constexpr int kRate = engine::AudioDevice::kLoopbackSampleRate;
    std::filesystem::create_directories(folder / "sounds");
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* out = sf_open((folder / "sounds" / (name + ".ogg")).c_str(), SFM_WRITE, &info);
    ASSERT_TRUE(out) << sf_strerror(nullptr);
    std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2 * std::numbers::pi * frequency * static_cast<double>(i) / kRate));
    sf_writef_float(out, samples.data(), static_cast<sf_count_t>(samples.size()));
    sf_close(out);
}

class GameSoundsTest : public ::testing::Test {
protected:
    engine::Log log;
    LogCapture captured{log};
    engine::Assets assets{log, engine::AssetFolder::locate()};
};

TEST_F(GameSoundsTest, MusicIsStreamedAndShortSoundsAreHeld) {
    for (const char* name : {"music_menu", "music_run"}) {
        const AudioClipRef music = assets.clip(name);
        ASSERT_TRUE(music) << name;
        EXPECT_TRUE(music->streamed()) << name;
        EXPECT_TRUE(music->samples().empty()) << name;
        EXPECT_NEAR(music->lengthSeconds(), 32.0f, 0.001f) << name;
    }
    for (const char* name : {"click", "countdown", "crash"}) {
        const AudioClipRef sound = assets.clip(name);
        ASSERT_TRUE(sound) << name;
        EXPECT_FALSE(sound->streamed()) << name;
        EXPECT_EQ(static_cast<std::int64_t>(sound->samples().size()), sound->frames() * sound->channels()) << name;
    }
    EXPECT_TRUE(captured.lines().empty()) << captured.joined();
}

// The music loops: decoded through a looping stream, the end runs into the start without a gap,
// a repeated piece or a click. The file holds exactly the frames the generator wrote (no padding
// of the codec), the frames after the seam are the file's first ones, and the step across the seam
// is no bigger than the music's own steps around it.
TEST_F(GameSoundsTest, TheMusicLoopsWithoutASeam) {
    constexpr std::int64_t kAround = 4096;
    for (const char* name : {"music_menu", "music_run"}) {
        const AudioClipRef music = assets.clip(name);
        ASSERT_TRUE(music && music->streamed()) << name;
        const std::vector<std::int16_t> whole = decodeWhole(music);
        const int channels = music->channels();
        ASSERT_EQ(static_cast<std::int64_t>(whole.size()), music->frames() * channels) << name;
        EXPECT_EQ(music->frames(), 32 * 44100) << name;

        std::string failure;
        auto looping = AudioStream::open(*music, failure);
        ASSERT_TRUE(looping) << failure;
        std::vector<std::int16_t> skipped(static_cast<std::size_t>((music->frames() - kAround) * channels));
        ASSERT_EQ(looping->fill(skipped.data(), music->frames() - kAround, true), music->frames() - kAround);
        std::vector<std::int16_t> seam(static_cast<std::size_t>(2 * kAround * channels));
        ASSERT_EQ(looping->fill(seam.data(), 2 * kAround, true), 2 * kAround) << name;
        EXPECT_TRUE(std::equal(seam.begin(), seam.begin() + kAround * channels, whole.end() - kAround * channels))
            << name;
        EXPECT_TRUE(std::equal(seam.begin() + kAround * channels, seam.end(), whole.begin())) << name;

        for (int channel = 0; channel < channels; ++channel) {
            const auto at = [&](std::int64_t frame) { return static_cast<int>(seam[frame * channels + channel]); };
            int largestStep = 0;
            for (std::int64_t frame = 1; frame < 2 * kAround; ++frame)
                if (frame != kAround) largestStep = std::max(largestStep, std::abs(at(frame) - at(frame - 1)));
            EXPECT_LE(std::abs(at(kAround) - at(kAround - 1)), largestStep) << name << " channel " << channel;
        }
    }
}

TEST(AudioStream, AStreamThatDoesNotLoopEndsAtTheLastFrame) {
    TemporaryFolder folder;
    writeTone(folder.path(), "long", 440, 4.5);
    engine::Log log;
    engine::Assets assets(log, folder.path());
    const AudioClipRef clip = assets.clip("long");
    ASSERT_TRUE(clip && clip->streamed());
    std::string failure;
    auto stream = AudioStream::open(*clip, failure);
    ASSERT_TRUE(stream) << failure;
    std::vector<std::int16_t> samples(static_cast<std::size_t>(clip->frames() + 1000));
    EXPECT_EQ(stream->fill(samples.data(), clip->frames() + 1000, false), clip->frames());
    EXPECT_EQ(stream->fill(samples.data(), 1000, false), 0);
    EXPECT_TRUE(stream->rewind());
    EXPECT_EQ(stream->fill(samples.data(), 1000, true), 1000);
}

// A streamed clip played on the loopback device: heard past its own length when it loops, quiet
// and no longer playing after its end when it does not.
class StreamedPlayback : public ::testing::Test {
protected:
    StreamedPlayback() {
        writeTone(folder.path(), "long", 440, 4.5);
        fixture.engine().addModule(audio);
    }
    ~StreamedPlayback() override { fixture.engine().shutdown(); }

    // Runs a frame, then mixes the given time, and answers how strongly 440 Hz is heard.
    double frameThenListen(double seconds) {
        fixture.frames(1);
        std::vector<std::int16_t> stereo(2 * static_cast<std::size_t>(seconds * kRate));
        audio.device()->render(stereo);
        double re = 0, im = 0;
        for (std::size_t i = 0; i < stereo.size() / 2; ++i) {
            const double phase = 2 * std::numbers::pi * 440 * static_cast<double>(i) / kRate;
            re += stereo[2 * i] * std::cos(phase);
            im += stereo[2 * i] * std::sin(phase);
        }
        return std::hypot(re, im) / static_cast<double>(stereo.size() / 2) / 32768;
    }
    engine::AudioSource& play(bool loop) {
        auto& source = fixture.world().create("Speaker").add<engine::AudioSource>();
        source.setClip(assets.clip("long"));
        source.setLoop(loop);
        source.play();
        return source;
    }

    static constexpr int kRate = engine::AudioDevice::kLoopbackSampleRate;
    TemporaryFolder folder;
    testing_support::EngineFixture fixture;
    engine::AudioModule audio{fixture.engine(), engine::AudioModule::Output::Loopback};
    engine::Assets assets{fixture.engine().log(), folder.path()};
};

TEST_F(StreamedPlayback, ALoopingStreamIsHeardPastItsEnd) {
    engine::AudioSource& source = play(true);
    double quietest = 1;
    for (int piece = 0; piece < 70; ++piece) quietest = std::min(quietest, frameThenListen(0.1));
    EXPECT_GT(quietest, 0.1) << "7 s of a 4.5 s loop, heard in every tenth of a second";
    EXPECT_TRUE(source.isPlaying());
}

// A frame longer than all the queued pieces (a loaded machine, a debugger) lets the voice play dry
// and stop. On a stopped voice every queued piece reads as played, so the next frame must refill
// each free piece once and start the voice again, not go round for ever.
TEST_F(StreamedPlayback, ALoopThatRanDryIsFedOnceAndHeardAgain) {
    engine::AudioSource& source = play(true);
    EXPECT_GT(frameThenListen(0.1), 0.1);
    std::vector<std::int16_t> longFrame(2 * 3 * static_cast<std::size_t>(kRate));
    audio.device()->render(longFrame);
    EXPECT_GT(frameThenListen(0.1), 0.1);
    EXPECT_TRUE(source.isPlaying());
}

TEST_F(StreamedPlayback, AStreamThatDoesNotLoopStopsAtItsEnd) {
    engine::AudioSource& source = play(false);
    EXPECT_GT(frameThenListen(0.1), 0.1);
    for (int piece = 0; piece < 46; ++piece) frameThenListen(0.1);
    fixture.frames(1);
    EXPECT_FALSE(source.isPlaying());
    EXPECT_LT(frameThenListen(0.1), 0.01);
}

}  // namespace
