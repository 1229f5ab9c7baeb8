/*
 * Measures level, pitch and cleanness of synthesised sound, both of the recordings embedded in the
 * assets and of short scores rendered on the spot by a separate program. Either way the sound lies
 * as a file in the test's folder, and decode turns it into left and right samples for the
 * measuring functions. Levels are in decibels relative to an amplitude of 1, so they are negative
 * for sound below full scale. Tests that render a score must call synthesise before they read the
 * output or the errors, since both files come from that run.
 */
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <numeric>
#include <span>

#include "assets/embedded.h"
#include "source_folder.h"

namespace {

using testing::HasSubstr;
using Samples = std::span<const float>;

constexpr int SAMPLE_RATE = 44100;
// Integer division makes this 44 samples, so 50 * MILLISECOND is 2200 samples, a little under 50
// ms.
constexpr int MILLISECOND = SAMPLE_RATE / 1000;

struct Effect {
    const char* name;
    assets::Bytes (*ogg)();
};

using namespace assets::sounds;
constexpr Effect EFFECTS[] = {
    {"click", click},
    {"show_dialog", show_dialog},
    {"revolver", revolver},
    {"cry_01", cry_01},
    {"cry_02", cry_02},
    {"cry_03", cry_03},
    {"cry_04", cry_04},
    {"cry_05", cry_05},
    {"ricoshet_01", ricoshet_01},
    {"ricoshet_02", ricoshet_02},
    {"ricoshet_03", ricoshet_03},
    {"ricoshet_04", ricoshet_04},
    {"ricoshet_05", ricoshet_05},
};

struct Recording {
    std::vector<float> left, right;
};

Recording decode(const std::filesystem::path& ogg) {
    OggVorbis_File file;
    if (ov_fopen(ogg.c_str(), &file) != 0) throw std::runtime_error("not Ogg Vorbis");
    // Made only after a successful open, so that ov_clear also runs when a check below throws.
    const std::unique_ptr<OggVorbis_File, decltype(&ov_clear)> closer(&file, ov_clear);
    EXPECT_EQ(ov_info(&file, 0)->rate, SAMPLE_RATE);
    if (ov_info(&file, 0)->channels != 2) throw std::runtime_error("not stereo");
    Recording sound;
    float** channels = nullptr;
    // The count is in samples per channel; 0 marks the end of the stream and a negative number an
    // error, and either ends the loop. The buffers belong to the library and last only until the
    // next read, so they are copied at once.
    for (long count; (count = ov_read_float(&file, &channels, SAMPLE_RATE, nullptr)) > 0;) {
        sound.left.insert(sound.left.end(), channels[0], channels[0] + count);
        sound.right.insert(sound.right.end(), channels[1], channels[1] + count);
    }
    return sound;
}

// An amplitude of 1 gives 0 and 0.5 gives about -6. Pure silence gives minus infinity, which still
// passes any "less than" check.
double decibels(double amplitude) {
    return 20 * std::log10(amplitude);
}

double peak(Samples samples) {
    const auto [low, high] = std::ranges::minmax(samples);
    return decibels(std::max(-low, high));
}

double rms(Samples samples) {
    const double energy = std::inner_product(samples.begin(), samples.end(), samples.begin(), 0.0);
    return decibels(std::sqrt(energy / samples.size()));
}

// The level of the loudest 50 ms. Windows of 2200 samples advance by 1100, so a burst cut by the
// edge of one window lies well inside the next. Starting from the level of the whole also covers a
// span shorter than one window.
double loudestMoment(Samples samples) {
    constexpr std::size_t MOMENT = 50 * MILLISECOND;
    double loudest = rms(samples);
    for (std::size_t first = 0; first + MOMENT <= samples.size(); first += MOMENT / 2) {
        loudest = std::max(loudest, rms(samples.subspan(first, MOMENT)));
    }
    return loudest;
}

/// How many cents from `hertz` the strongest component within a semitone lies.
int centsOff(Samples samples, double hertz) {
    std::vector<double> strengths;
    // Tries 201 pitches, one cent apart, and correlates the samples with a rotating unit vector at
    // each. A cent is 1/1200 of an octave, so 100 cents make the semitone on either side.
    for (int cents = -100; cents <= 100; ++cents) {
        const double step = 2 * std::numbers::pi * hertz * std::exp2(cents / 1200.0) / SAMPLE_RATE;
        std::complex<double> sum;
        for (std::size_t i = 0; i < samples.size(); ++i) {
            sum += double{samples[i]} * std::polar(1.0, step * i);
        }
        // The magnitude leaves out the phase, so it does not matter where in its cycle the note
        // begins.
        strengths.push_back(std::abs(sum));
    }
    return static_cast<int>(std::ranges::max_element(strengths) - strengths.begin()) - 100;
}

// Leaves headroom below full scale and wants both ends near silence, since a jump from or to zero
// is heard as a click. The first sample must stay under about 0.005 (-46 dB) and the last 44
// samples under 0.001 (-60 dB). A mean away from zero would be a constant offset.
void expectClean(const Recording& sound) {
    for (const Samples channel : {Samples(sound.left), Samples(sound.right)}) {
        EXPECT_LT(peak(channel), -1);
        EXPECT_LT(peak(channel.first(1)), -46) << "a click at the start";
        EXPECT_LT(peak(channel.last(MILLISECOND)), -60) << "a click at the end";
        const double offset = std::accumulate(channel.begin(), channel.end(), 0.0) / channel.size();
        EXPECT_NEAR(offset, 0, 0.001);
    }
}

class SynthTest : public SourceFolderTest {
protected:
    // True if the program ends with status 0. It runs inside the folder, so its messages name the
    // score as plain "tune.score", which the tests of bad scores rely on. Its error stream goes to
    // the file that errors() reads, and each call replaces the former score.
    bool synthesise(const std::string& score, const std::string& option = "") const {
        write("tune.score", score);
        const std::string command = "cd '" + folder.string() + "' && '" SYNTH_PROGRAM "' " +
                                    option + " tune.score output 2>errors";
        return std::system(command.c_str()) == 0;
    }

    Recording decodeEmbedded(assets::Bytes ogg) const {
        write("embedded.ogg", {ogg.begin(), ogg.end()});
        return decode(folder / "embedded.ogg");
    }

    std::string errors() const { return tools::readText(folder / "errors"); }

    // The folder is a member of the base class and so exists before this path is built from it.
    const std::filesystem::path output = folder / "output";
};

TEST_F(SynthTest, EffectsAreCleanStartAtOnceAndStandAboveTheMusic) {
    const double music_level = rms(decodeEmbedded(music_1()).left);
    for (const auto& [name, ogg] : EFFECTS) {
        SCOPED_TRACE(name);
        const Recording sound = decodeEmbedded(ogg());
        expectClean(sound);
        // The first 440 samples must come within 30 dB of the loudest sample, which rules out
        // silence before the sound.
        EXPECT_GT(peak(Samples(sound.left).first(10 * MILLISECOND)), peak(sound.left) - 30);
        // Compares the loudest moment, not the whole effect, because a long quiet tail would pull
        // the average of a short sound down.
        EXPECT_GT(loudestMoment(sound.left), music_level + 5);
    }
}

TEST_F(SynthTest, MusicIsCleanAndOfTheRightLength) {
    const Recording music = decodeEmbedded(music_1());
    expectClean(music);
    // Between 40 and 90 seconds, counted in samples of one channel.
    EXPECT_GT(music.left.size(), 40U * SAMPLE_RATE);
    EXPECT_LT(music.left.size(), 90U * SAMPLE_RATE);
    EXPECT_LT(music_1().size(), 900U * 1024);
}

TEST_F(SynthTest, AShotAHitAndARicochetTogetherDoNotClipOverTheMusic) {
    const Recording music = decodeEmbedded(music_1());
    std::vector<float> mix(2 * SAMPLE_RATE, 0);
    for (const auto ogg : {revolver, cry_03, ricoshet_02}) {
        // Adds each effect from the start of the two-second mix. The transform stops at the
        // shorter range, so a short effect leaves the rest of the mix alone and a long one is cut
        // off.
        std::ranges::transform(decodeEmbedded(ogg()).left, mix, mix.begin(), std::plus{});
    }
    const auto amplitude = [](Samples samples) { return std::pow(10, peak(samples) / 20); };
    // Adding the two peaks takes the worst case, in which both fall on the same instant: 0.5 and
    // 0.4 would pass with 0.9.
    EXPECT_LT(amplitude(mix) + amplitude(music.left), 1);
}

TEST_F(SynthTest, PitchedInstrumentsPlayInTuneAndOnTime) {
    // The expected frequencies are those of equal temperament with A4 at 440 Hz, so A1, three
    // octaves lower, is 440 / 8 = 55.
    const struct {
        std::string instrument, music;
        double hertz;
    } cases[] = {{"string", "-:4 A1", 55},         {"string shine=3000", "-:4 Bb4", 466.16},
                 {"string", "D3:3 ~E3:5", 164.81}, {"tone", "-:1*4 F#6:4", 1479.98},
                 {"tone", "A5:3 ~E6:5", 1318.51},  {"throat rough=0", "-:4 C4", 261.63}};
    for (const auto& [instrument, music, hertz] : cases) {
        SCOPED_TRACE(instrument + " " + music);
        ASSERT_TRUE(synthesise("metre tempo=120 beats=2\nvoice v " + instrument + "\nplay v " +
                               music + " |"))
            << errors();
        const Recording sound = decode(output);
        // At 120 beats a minute a beat lasts half a second, so the last 22050 samples hold the
        // second of the two beats.
        const auto second_beat = Samples(sound.left).last(SAMPLE_RATE / 2);
        EXPECT_NEAR(peak(sound.left), -6, 1);
        // The first 20 ms of the beat must already sound, or the note came late.
        EXPECT_GT(rms(second_beat.first(20 * MILLISECOND)), -35);
        EXPECT_NEAR(centsOff(second_beat, hertz), 0, 4);
    }
}

TEST_F(SynthTest, TheSameScoreGivesTheSameBytes) {
    const std::string score = "voice v noise pitch=900 wander=50 loose=1 echo=0.3\nplay v x:90 x";
    for (const auto& [option, signature] : {std::pair{"", "OggS"}, {"--spectrogram", "\x89PNG"}}) {
        ASSERT_TRUE(synthesise(score, option)) << errors();
        const std::string first = tools::readText(output);
        // Without this, a second run that wrote nothing would be compared with the first run's
        // file and pass.
        std::filesystem::remove(output);
        ASSERT_TRUE(synthesise(score, option));
        EXPECT_TRUE(first.starts_with(signature));
        // Compared as a plain truth value, so that a failure does not print two binary files.
        EXPECT_TRUE(first == tools::readText(output));
    }
}

TEST_F(SynthTest, ABadScoreFailsWithItsFileAndLine) {
    const std::pair<std::string, std::string> cases[] = {
        {"sing v A4", ":3: 'sing' is not a statement"},
        {"voice w kazoo", ":3: 'kazoo' is not an instrument"},
        {"voice w tone\n\n    colour=3", ":5: 'colour' is not a setting"},
        {"voice w tone gain=loud", ":3: 'loud' is not a number"},
        {"voice w tone pan=nan", ":3: 'nan' is not between -1 and 1"},
        {"voice w tone level=0.2:1,0.1:0", ":3: '0.1' is not between 0.2 and"},
        {"voice w tone partials=1:1", ":3: '1:1' should be 3 numbers"},
        {"voice v noise", ":3: 'v' is defined twice"},
        {"play", ":3: 'play' needs a name"},
        {"play w A4", ":3: 'w' is not a voice"},
        {"play v A4\n    H4", ":4: 'H4' is not a pitch"},
        {"play v ~A4", ":3: 'A4' has no note to be slurred from"},
        {"play v A4:15 |", ":3: '|' does not fall at the end of a bar"},
        {"play v A4:1001", ":3: 'v' plays past the end"},
        {"phrase p A4 p\nplay v p", ":3: 'p' is not a pitch"},
        {"phrase p @:4\nplay v p(A4,Am)", ":4: 'Am' is not a pitch"},
        {"", ":1: the score plays nothing"},
    };
    for (const auto& [mistake, message] : cases) {
        EXPECT_FALSE(synthesise("# A comment\nvoice v tone\n" + mistake)) << mistake;
        EXPECT_THAT(errors(), HasSubstr("tune.score" + message));
        // A failed run must leave no output behind, not even a partial one.
        EXPECT_FALSE(std::filesystem::exists(output));
    }
}

}  // namespace
