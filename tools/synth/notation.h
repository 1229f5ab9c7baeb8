#pragma once

#include <map>
#include <span>
#include <string>
#include <vector>

#include "note.h"
#include "score_text.h"

namespace synth {

/// How steps become seconds, and how many of them fill a bar.
struct Metre {
    double step = 0.001;
    double bar = 16;
};

/// A player's habits, in seconds: the length of a slur, and the gap between a chord's strings.
struct Manner {
    double glide;
    double strum;
};

/// Knows a score's chords and phrases, and turns written music into notes.
class Notation {
public:
    void defineChord(const Word& name, std::span<const Word> pitches);
    void definePhrase(const Word& name, std::span<const Word> music);
    std::vector<Note> read(std::span<const Word> music, Metre metre, Manner manner) const;

private:
    std::vector<Word> expand(std::span<const Word> music) const;
    std::vector<Word> expandCall(const Word& call) const;
    std::vector<double> pitchesOf(const Word& name) const;

    std::map<std::string, std::vector<double>> chords_;
    std::map<std::string, std::vector<Word>> phrases_;
};

}  // namespace synth
