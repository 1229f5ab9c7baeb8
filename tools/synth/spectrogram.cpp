/*
 * Draws a sound as a picture, one pixel column at a time, with the waveform above and the spectrum
 * below. For each column `writeSpectrogram` finds its stretch of samples, `drawWave` spans their
 * extremes, and `drawSpectrum` colours the result of a windowed Fourier transform centred on the
 * stretch's start. Both draw through `paint`, which turns a level into a colour.
 */
#include "spectrogram.h"

#include <cairo.h>

#include <complex>
#include <memory>
#include <stdexcept>

namespace synth {
namespace {

constexpr int WIDTH = 640, WAVE_HEIGHT = 80, SPECTRUM_HEIGHT = 280;
constexpr double LOWEST = 40, HIGHEST = 20000;
constexpr double SHOWN_DECIBELS = 90;
// Powers of two, because `transform` halves its input down to single values.
constexpr std::size_t SHORT_WINDOW = 1024, LONG_WINDOW = 4096;

using Spectrum = std::vector<std::complex<double>>;

/// The fast Fourier transform; the size is a power of two.
void transform(Spectrum& values) {
    const std::size_t half = values.size() / 2;
    // A single value is its own transform, which ends the recursion.
    if (half == 0) return;
    Spectrum even(half), odd(half);
    for (std::size_t i = 0; i < values.size(); ++i) (i % 2 == 0 ? even : odd)[i / 2] = values[i];
    transform(even);
    transform(odd);
    // The two halves of the result differ only in the sign of the turned term, so each product
    // serves two values.
    for (std::size_t i = 0; i < half; ++i) {
        const double angle = -TURN * static_cast<double>(i) / static_cast<double>(values.size());
        const auto turned = std::polar(1.0, angle) * odd[i];
        values[i] = even[i] + turned;
        values[i + half] = even[i] - turned;
    }
}

// Past the end it reads silence. A position before the start wraps round to a huge index and reads
// silence too.
double monoAt(const Stereo& sound, std::size_t index) {
    return index < sound.size() ? (sound.left[index] + sound.right[index]) / 2 : 0;
}

/// Scaled so that a full-scale sine reads 1.
Spectrum spectrumAround(const Stereo& sound, std::size_t centre) {
    // Above 655360 samples a column covers more than 1024, and short windows would leave gaps
    // between columns.
    const bool is_long = sound.size() > SHORT_WINDOW * WIDTH;
    Spectrum values(is_long ? LONG_WINDOW : SHORT_WINDOW);
    const auto size = static_cast<double>(values.size());
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Fades to nothing at the edges so that the cut does not smear the spectrum. Its mean is
        // 1, so a sine of height 1 sums to size / 2 in its bin, and 2 / size brings that back to
        // 1.
        const double window = 1 - std::cos(TURN * static_cast<double>(i) / size);
        values[i] = monoAt(sound, centre + i - values.size() / 2) * window * 2 / size;
    }
    transform(values);
    return values;
}

/// From black at 0 through red and yellow to white at 1.
void paint(cairo_t* canvas, double heat, int x, double y, double height) {
    // Cairo clamps each channel to 0 to 1, so red fills first, then green, then blue. A heat of
    // 0.5 gives 1, 0.5 and 0, an orange.
    cairo_set_source_rgb(canvas, 3 * heat, 3 * heat - 1, 3 * heat - 2);
    cairo_rectangle(canvas, x, y, 1, height);
    cairo_fill(canvas);
}

void drawSpectrum(cairo_t* canvas, int x, const Spectrum& spectrum) {
    for (int y = 0; y < SPECTRUM_HEIGHT; ++y) {
        // Equal steps down the picture are equal ratios: 20000 Hz at the top, about 894 Hz
        // halfway.
        const double hertz = HIGHEST * std::pow(LOWEST / HIGHEST, 1.0 * y / SPECTRUM_HEIGHT);
        // The bin number is the frequency times the window's length in seconds; `SAMPLE_TIME`
        // offsets the scaling by `toSamples`.
        const std::size_t bin = toSamples(hertz * toSeconds(spectrum.size()) * SAMPLE_TIME);
        // The small addend keeps the logarithm finite for an empty bin.
        const double decibels = 20 * std::log10(std::abs(spectrum[bin]) + SILENCE);
        // 0 dB is white, -45 dB has a heat of 0.5, and -90 dB or less is black.
        paint(canvas, 1 + decibels / SHOWN_DECIBELS, x, WAVE_HEIGHT + y, 1);
    }
}

void drawWave(cairo_t* canvas, int x, const Stereo& sound, std::size_t first, std::size_t end) {
    constexpr double WAVE_HEAT = 0.6, MIDDLE = WAVE_HEIGHT / 2.0;
    // Starting from 0 makes the bar reach the middle line even when all samples lie on one side.
    double low = 0, high = 0;
    for (std::size_t i = first; i < end; ++i) {
        low = std::min(low, monoAt(sound, i));
        high = std::max(high, monoAt(sound, i));
    }
    // Rows count downwards, so the peak sets the top: extremes of 0.5 and -0.25 fill 30 rows from
    // row 20.
    paint(canvas, WAVE_HEAT, x, MIDDLE * (1 - high), MIDDLE * (high - low));
}

}  // namespace

void writeSpectrogram(const Stereo& sound, const std::filesystem::path& file) {
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> picture(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, WIDTH, WAVE_HEIGHT + SPECTRUM_HEIGHT),
        cairo_surface_destroy);
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> canvas(cairo_create(picture.get()),
                                                                    cairo_destroy);
    const auto sample_at = [&](int x) {
        // Multiplying before dividing makes the columns meet without gaps or overlaps and the last
        // end at the sound's end. Of 1000 samples, column 1 gets samples 1 and 2.
        return sound.size() * static_cast<std::size_t>(x) / WIDTH;
    };
    for (int x = 0; x < WIDTH; ++x) {
        drawWave(canvas.get(), x, sound, sample_at(x), sample_at(x + 1));
        drawSpectrum(canvas.get(), x, spectrumAround(sound, sample_at(x)));
    }
    // Cairo keeps a surface's error in the surface, so a failed creation also shows up here.
    if (cairo_surface_write_to_png(picture.get(), file.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

}  // namespace synth
