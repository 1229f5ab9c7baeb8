/*
 * Turns a score file into an Ogg file or, with a flag, a picture of its spectrum. Both ways read
 * and mix the score alike and differ only in the writer. Exceptions end up in main(), which prints
 * them and returns failure.
 */
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "mixer.h"
#include "ogg_writer.h"
#include "spectrogram.h"

namespace {

void convert(const std::string& score_file, const std::string& output_file, bool as_picture) {
    std::ifstream text(score_file);
    // The message can leave out the file name, as main() puts it in front.
    if (!text) throw std::runtime_error("cannot be read");
    const synth::Score score = synth::readScore(text);
    if (as_picture) {
        synth::writeSpectrogram(synth::mix(score), output_file);
    } else {
        synth::writeOgg(synth::mix(score), score.quality, output_file);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool as_picture = argc > 1 && std::string_view(argv[1]) == "--spectrogram";
    // The count includes the program's own name.
    if (argc != (as_picture ? 4 : 3)) {
        std::cerr << "usage: synth <score> <out.ogg>\n"
                     "       synth --spectrogram <score> <out.png>\n";
        return EXIT_FAILURE;
    }
    // Counted from the end, so the flag does not shift the file names.
    const std::string score_file = argv[argc - 2];
    try {
        convert(score_file, argv[argc - 1], as_picture);
        return EXIT_SUCCESS;
    } catch (const synth::ScoreError& error) {
        std::cerr << score_file << ':' << error.line() << ": " << error.what() << '\n';
    } catch (const std::exception& error) {
        std::cerr << score_file << ": " << error.what() << '\n';
    }
    return EXIT_FAILURE;
}
