/*
 * Checks sound from the mixer up to a real SDL device. The mixer tests pull samples by hand and
 * compare them with the decoded file. The audio tests move time by calling poll with milliseconds,
 * with a hand-driven speaker or none at all. The last two let SDL open a device in the background,
 * so they wait for the result instead of expecting it at once.
 */
#include "platform/audio/audio.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "assets/embedded.h"
#include "platform/sdl/sdl_speaker.h"
#include "support/loopback_server.h"
#include "support/temporary_folder.h"

namespace platform {
namespace {

using Samples = std::vector<StereoSample>;

const Sound SHOT{assets::sounds::revolver()};
const Sound MUSIC{assets::sounds::music_1()};
constexpr std::size_t TENTH_OF_A_SECOND = SAMPLE_RATE / 10;

Samples pull(Mixer& mixer, std::size_t count) {
    // The buffer starts out full of 9s, so a mixer that added to it or left a part unwritten would
    // show up.
    Samples samples(count, {9, 9});
    mixer.mix(samples);
    return samples;
}

float peakOf(const Samples& samples) {
    float peak = 0;
    for (const auto [left, right] : samples)
        peak = std::max({peak, std::abs(left), std::abs(right)});
    return peak;
}

TEST(Mixer, SumsSixteenEffectsBesideTwoTracks) {
    const Samples blip(100, {0.02F, -0.01F});
    const Samples shot = decodeSound(SHOT);
    const auto fader = std::make_shared<Fader>(0.25F);
    Mixer mixer;
    for (int i = 0; i < 16; ++i) mixer.addEffect(blip, 0.5F);
    // Two tracks at a quarter of the volume add up to half the shot, which is why the checks below
    // divide by 2.
    for (int i = 0; i < 2; ++i) mixer.addTrack(Decoder::open(SHOT), fader);

    for (std::size_t i = 0; i < shot.size(); ++i) {
        // Pulling one sample at a time also checks that effects and tracks keep their place
        // between calls. Sixteen blips at half volume add 16 * 0.02 * 0.5 = 0.16 on the left and
        // take 0.08 off the right.
        const StereoSample mixed = pull(mixer, 1)[0];
        ASSERT_NEAR(mixed.left, shot[i].left / 2 + (i < blip.size() ? 0.16 : 0), 1e-5) << i;
        ASSERT_NEAR(mixed.right, shot[i].right / 2 - (i < blip.size() ? 0.08 : 0), 1e-5) << i;
    }
    EXPECT_EQ(peakOf(pull(mixer, 100)), 0);
}

TEST(Mixer, NeverClipsAndRecoversItsLevel) {
    const Samples shot = decodeSound(SHOT);
    const Samples hum(100, {0.5F, 0.5F});
    Mixer mixer;
    for (int i = 0; i < 100; ++i) mixer.addEffect(shot, 1);
    // A hundred shots at full volume must peak between 0.8 and 1. The extra second of silence
    // gives the level time to recover, so that the hum then comes out at its own 0.5.
    EXPECT_THAT(peakOf(pull(mixer, shot.size() + SAMPLE_RATE)), testing::FloatNear(0.9F, 0.1F));
    mixer.addEffect(hum, 1);
    EXPECT_NEAR(peakOf(pull(mixer, hum.size())), 0.5, 0.01);
}

TEST(Mixer, GlidesToANewVolume) {
    const Samples shot = decodeSound(SHOT);
    const auto fader = std::make_shared<Fader>();
    Mixer mixer;
    mixer.addTrack(Decoder::open(SHOT), fader);
    fader->volume = 0.5F;
    const Samples mixed = pull(mixer, TENTH_OF_A_SECOND);
    // Dividing by the plain shot gives the gain. It is still near 0 after 50 samples and reaches
    // the new volume within a tenth of a second, so a change makes no click.
    EXPECT_LT(mixed[50].left / shot[50].left, 0.1);
    EXPECT_NEAR(mixed.back().left / shot[mixed.size() - 1].left, 0.5, 1e-3);
}

/// Lets a test pull the sound by hand.
struct HandSpeaker : Speaker {
    void open(Mixer& source) override { mixer = &source; }
    State state() const override { return mixer ? State::Playing : State::Closed; }
    Mixer* mixer = nullptr;
};

TEST(Audio, OpensTheSpeakerAfterTheFirstFramesAndSilencesADestroyedChannel) {
    auto owned = std::make_unique<HandSpeaker>();
    // Taken before the move. Audio owns the speaker from then on, so the reference is good for as
    // long as audio lives.
    const HandSpeaker& speaker = *owned;
    Audio audio(std::move(owned));
    audio.poll(5000);
    // The first poll must not open the speaker; a later one does.
    ASSERT_FALSE(speaker.mixer);
    audio.poll(5500);
    ASSERT_TRUE(speaker.mixer);

    auto channel = audio.playTrack(MUSIC, 1);
    EXPECT_GT(peakOf(pull(*speaker.mixer, SAMPLE_RATE)), 0.01);
    channel.reset();
    // A destroyed channel may take a moment to fade, so this stretch is pulled and thrown away
    // before silence is demanded.
    pull(*speaker.mixer, TENTH_OF_A_SECOND);
    EXPECT_EQ(peakOf(pull(*speaker.mixer, SAMPLE_RATE)), 0);
    audio.playEffect(SHOT, 1);
    EXPECT_GT(peakOf(pull(*speaker.mixer, TENTH_OF_A_SECOND)), 0.1);
}

TEST(Audio, TracksProgressAndEndOnceWithoutASpeaker) {
    Audio audio;
    audio.poll(1000);
    const auto playing = audio.playTrack(SHOT, 0.5);
    const auto stopped = audio.playTrack(SHOT, 1);
    int ends = 0;
    const Subscription onEnd = playing->ended.connect([&] { ++ends; });
    const Subscription never = stopped->ended.connect([] { FAIL(); });
    stopped->stop();

    audio.poll(1100);
    // Without a speaker the position follows the poll clock: 1100 - 1000 = 100 milliseconds.
    EXPECT_EQ(playing->position(), 100);
    // The stopped track is gone from the list, and its end listener would fail the test if it were
    // called.
    EXPECT_THAT(audio.trackVolumes(), testing::ElementsAre(0.5));
    EXPECT_EQ(ends, 0);
    audio.poll(60'000);
    audio.poll(61'000);
    EXPECT_EQ(ends, 1);
    // The clock has run far past the end, but the position stops at the length of the sound:
    // samples * 1000 / rate.
    EXPECT_DOUBLE_EQ(playing->position(), 1000.0 * decodeSound(SHOT).size() / SAMPLE_RATE);
}

TEST(Audio, AnEndListenerMayReplaceItsChannel) {
    Audio audio;
    audio.poll(0);
    auto channel = audio.playTrack(SHOT, 1);
    // The assignment destroys the old channel while its own signal is still calling this listener.
    // The new one starts at the current poll time, hence the position of 0.
    const Subscription onEnd = channel->ended.connect([&] { channel = audio.playTrack(MUSIC, 1); });
    audio.poll(60'000);
    EXPECT_EQ(channel->position(), 0);
    EXPECT_EQ(audio.played().back().sound, MUSIC);
}

TEST(Audio, ADamagedFileIsSilence) {
    // An empty file, a picture and a sound cut off after 100 bytes. Each gives a null channel and
    // no samples rather than an error.
    for (const Bytes file : {Bytes(), assets::shell::icon(), MUSIC.file.first(100)}) {
        EXPECT_FALSE(Audio().playTrack({file}, 1));
        EXPECT_TRUE(decodeSound({file}).empty());
    }
}

TEST(SdlSpeaker, PlaysTheMixOnADevice) {
    const support::TemporaryFolder folder;
    const auto recording = folder.path() / "sound.raw";
    // SDL's disk driver writes the samples to a file instead of playing them. The variables must
    // be set before the speaker is made and opened, because SDL reads them when it starts its
    // audio.
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", recording.c_str(), 1);
    const Samples hum(SAMPLE_RATE, {0.5F, -0.25F});
    Mixer mixer;
    mixer.addEffect(hum, 1);
    const auto speaker = makeSdlSpeaker();
    speaker->open(mixer);

    EXPECT_TRUE(support::eventually([&] {
        // Each try opens the file afresh, as SDL may still be writing it, and skips the silence
        // before the hum. Both levels are exact in binary, so they can be compared with ==.
        std::ifstream file(recording, std::ios::binary);
        StereoSample sample;
        while (file.read(reinterpret_cast<char*>(&sample), sizeof sample) && sample.left == 0) {
        }
        return sample.left == 0.5F && sample.right == -0.25F;
    }));
}

TEST(SdlSpeaker, SaysNothingWhenThereIsNoDevice) {
    setenv("SDL_AUDIODRIVER", "alsa", 1);
    setenv("AUDIODEV", "no-such-device", 1);
    // The capture begins before the device is opened, because ALSA prints its own errors to stderr
    // by default.
    testing::internal::CaptureStderr();
    Mixer mixer;
    const auto speaker = makeSdlSpeaker();
    speaker->open(mixer);
    EXPECT_TRUE(support::eventually([&] { return speaker->state() == Speaker::State::Missing; }));
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

}  // namespace
}  // namespace platform
