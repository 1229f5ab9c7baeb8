/*
 * Mixes the voices of a score into one stereo signal. Each voice goes straight to the output and,
 * by its own amounts, into two mono sends. Echo and reverb are added once all voices are in, and
 * mastering comes last because it has to measure the finished sum.
 */
#include "mixer.h"

#include <numeric>

namespace synth {
namespace {

/// Seeded by name, so that editing one voice leaves the noise of the others as it was.
Random randomFor(const std::string& name) {
    return Random(std::accumulate(name.begin(), name.end(), 0U, [](unsigned seed, char letter) {
        // The cast gives the same seed whether char is signed or not: "ab" yields 97 * 31 + 98 =
        // 3105. Overflow merely wraps.
        return seed * 31 + static_cast<unsigned char>(letter);
    }));
}

void add(const Signal& source, double gain, Signal& target) {
    for (std::size_t i = 0; i < source.size(); ++i) target[i] += gain * source[i];
}

void addPanned(const Signal& track, double pan, Stereo& output) {
    // The squares of the two gains add up to 2 at any pan, so a voice keeps its power as it moves.
    // In the centre both gains are 1.
    add(track, std::sqrt(1 - pan), output.left);
    add(track, std::sqrt(1 + pan), output.right);
}

void fadeOut(Signal& signal, double fade) {
    for (std::size_t i = 0; i < std::min(toSamples(fade), signal.size()); ++i) {
        // Counts back from the last sample, which becomes exactly 0. A fade of 0 skips the loop,
        // and with it the division.
        signal[signal.size() - 1 - i] *= ease(toSeconds(i) / fade);
    }
}

void master(Stereo& output, const Score& score) {
    fadeOut(output.left, score.fade);
    fadeOut(output.right, score.fade);
    // Measured after the fade and over both channels, so that one common gain keeps the balance
    // between them.
    const double peak = std::max(peakOf(output.left), peakOf(output.right));
    if (peak < SILENCE) throw std::runtime_error("the sound is silent");
    amplify(output.left, fromDecibels(score.peak) / peak);
    amplify(output.right, fromDecibels(score.peak) / peak);
}

}  // namespace

Stereo mix(const Score& score) {
    Stereo output(toSamples(score.length));
    Signal to_echo(output.size()), to_reverb(output.size());
    for (const auto& [name, voice] : score.voices) {
        const Signal track = voice.render(output.size(), randomFor(name));
        addPanned(track, voice.placement().pan, output);
        add(track, voice.placement().echo, to_echo);
        add(track, voice.placement().reverb, to_reverb);
    }
    score.echo.add(to_echo, output);
    score.reverb.add(to_reverb, output);
    master(output, score);
    return output;
}

}  // namespace synth
