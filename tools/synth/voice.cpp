/*
 * Renders one voice's notes into a single track. `render` plays each note through the contour and
 * the instrument and sums the results, then saturates, filters and finally sets the peak. The
 * passes run over the whole track, so overlapping notes distort together.
 */
#include "voice.h"

#include <algorithm>

namespace synth {
namespace {

void normalise(Signal& signal, double peak) {
    const double highest = peakOf(signal);
    // A silent signal has no peak to scale by and is left alone.
    if (highest > SILENCE) amplify(signal, peak / highest);
}

}  // namespace

// The instrument and the contour take their settings first, then the voice takes its own from what
// remains.
Voice::Voice(const Word& kind, Settings& settings)
    : instrument_(makeInstrument(kind, settings)),
      contour_(settings),
      manner_{settings.number("glide", 0.06, SECONDS), settings.number("strum", 0, FRACTION)},
      placement_{settings.number("pan", 0, {-1, 1}), settings.number("echo", 0, FRACTION),
                 settings.number("reverb", 0, FRACTION)},
      gain_(fromDecibels(settings.number("gain", 0, DECIBELS))),
      loose_(settings.number("loose", 0, FRACTION)),
      drive_(settings.number("drive", 0, {0, 50})),
      highpass_(settings.number("highpass", 30, HERTZ)),
      lowpass_(settings.number("lowpass", 16000, HERTZ)) {
    for (const auto& row : settings.table("body", {HERTZ, SHARPNESS, {-30, 30}})) {
        // `colour` adds the band to a sample that already contains it once, hence the minus 1: 0
        // dB adds nothing, and about 6 dB adds the band once more.
        body_.push_back({Filter(row[0], row[1]), fromDecibels(row[2]) - 1});
    }
}

// The generator comes by value, so equal seeds give equal tracks, and passes by reference from
// note to note, so each note draws fresh numbers.
Signal Voice::render(std::size_t length, Random random) const {
    Signal track(length);
    for (const Note& note : notes_) play(note, track, random);
    if (drive_ > 0) saturate(track);
    colour(track);
    // Comes last because saturation and filtering both change the level.
    normalise(track, gain_);
    return track;
}

// Works on a copy of the note, so the random shifts do not build up in `notes_`.
void Voice::play(Note note, Signal& track, Random& random) const {
    constexpr double LOOSEST_TIMING = 0.01, LOOSEST_STRENGTH = 0.2;
    // At full looseness the start moves by up to 10 ms either way, but not before 0.
    note.start = std::max(note.start + loose_ * LOOSEST_TIMING * random.next(), 0.0);
    note.strength *= 1 + loose_ * LOOSEST_STRENGTH * random.next();
    const auto moments = contour_.trace(note, random);
    const Signal sound = instrument_->play(moments, random);
    const std::size_t first = toSamples(note.start);
    // Whatever runs past the track's end is dropped. `moments` must have an entry for each sample
    // of the sound.
    for (std::size_t i = 0; i < sound.size() && first + i < track.size(); ++i) {
        track[first + i] += sound[i] * moments[i].level;
    }
}

void Voice::saturate(Signal& track) const {
    // Makes `drive_` the peak that enters the curve: 0.1 stays almost straight, while 3 is pressed
    // to 0.995.
    normalise(track, drive_);
    for (double& sample : track) sample = std::tanh(sample);
}

void Voice::colour(Signal& track) const {
    Filter highpass(highpass_), lowpass(lowpass_);
    // Filters change as they run, so each render works on fresh copies.
    auto body = body_;
    for (double& sample : track) {
        sample = lowpass.pass(highpass.pass(sample).high).low;
        // The resonances act in series, each hearing the boosts before it.
        for (auto& [filter, boost] : body) sample += boost * filter.pass(sample).band;
    }
}

}  // namespace synth
