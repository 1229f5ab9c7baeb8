/*
 * Turns the words of a score into notes with start, duration, strength and pitch. read() first
 * expands repeats and phrases into a flat list of words, then hands them one by one to a Stave,
 * which keeps the position in steps and converts it to seconds. Chords and phrases are looked up
 * by name, so they must be defined before the music that uses them. Words that cannot be
 * understood end in fail() on the word concerned.
 */
#include "notation.h"

#include <algorithm>
#include <regex>

#include "audio.h"

namespace synth {
namespace {

constexpr Range STEPS{0.01, 100000};
constexpr Range REPEATS{1, 256};
constexpr double ACCENTED = 1, PLAIN = 0.72, SOFT = 0.45;

double hertzOf(const Word& name) {
    // A letter's index here is its semitone above C, the spaces standing for the black keys. A4 is
    // 4 * 12 + 9 = 57 and gives 440 Hz.
    constexpr std::string_view SEMITONES = "C D EF G A B";
    constexpr double CONCERT_A = 440, CONCERT_ASEMITONE = 57, CENTS_PER_SEMITONE = 100;
    static const std::regex PITCH("[A-G][#b]?[0-7]");
    if (!std::regex_match(name.text, PITCH)) name.fail("is not a pitch, a chord or a phrase");
    // 1 for a sharp, -1 for a flat, 0 for neither.
    const int accidental = name.contains('#') - name.contains('b');
    const auto octave = static_cast<std::size_t>(name.text.back() - '0');
    const auto natural =
        static_cast<double>(octave * SEMITONES.size() + SEMITONES.find(name.text[0]));
    return CONCERT_A * fromCents((natural + accidental - CONCERT_ASEMITONE) * CENTS_PER_SEMITONE);
}

double takeStrength(Word& word) {
    if (word.takePrefix('!')) return ACCENTED;
    return word.takePrefix('?') ? SOFT : PLAIN;
}

void append(std::vector<Word>& words, const std::vector<Word>& more) {
    words.insert(words.end(), more.begin(), more.end());
}

std::vector<Word> fillIn(std::vector<Word> phrase, const Word& argument) {
    for (Word& word : phrase) {
        if (!word.contains('@')) continue;
        const auto [before, after] = word.cut('@');
        // With the argument C, "@4" becomes "C4". The word takes the argument's line, so an error
        // points at the call and not at the phrase.
        word = {before.text + argument.text + after.text, argument.line};
    }
    return phrase;
}

/// Writes notes one after another.
class Stave {
public:
    Stave(Metre metre, Manner manner) : metre_(metre), manner_(manner) {}

    void setSteps(double steps) { steps_ = steps; }
    void advance() { position_ += steps_; }
    const std::vector<Note>& notes() const { return notes_; }

    void checkBarLine(const Word& bar_line) const {
        constexpr double ROUNDING = 0.05;
        // The remainder is taken to the nearest bar, so a position just short of the line passes
        // too: 15.99 in a bar of 16 gives -0.01.
        if (std::abs(std::remainder(position_, metre_.bar)) > ROUNDING) {
            bar_line.fail("does not fall at the end of a bar");
        }
    }

    void strike(const std::vector<double>& pitches, double strength) {
        double lag = 0;
        for (const double pitch : pitches) {
            // Later notes of a strum are shortened by their lag, so the whole chord ends together.
            // An empty list of pitches adds no note and makes a rest.
            const double duration = std::max(length() - lag, 0.0);
            notes_.push_back({now() + lag, duration, strength, Curve(pitch)});
            lag += manner_.strum;
        }
    }

    void slurTo(const Word& pitch) {
        if (notes_.empty()) pitch.fail("has no note to be slurred from");
        Note& note = notes_.back();
        // Curve times count from the start of the note. A strummed note may start after now(), and
        // the maximum keeps the points in order.
        const double turn = std::max(now() - note.start, note.pitch.last().time);
        // Holds the old pitch until the turn, as otherwise the glide would stretch back to the
        // previous point. For a half-second note slurred into another with a glide of 0.05, the
        // points fall at 0.5 and 0.55 and the duration becomes 1.
        note.pitch.add({turn, note.pitch.last().value});
        note.pitch.add({turn + std::min(manner_.glide, length() / 2), hertzOf(pitch)});
        note.duration = turn + length();
    }

private:
    double now() const { return position_ * metre_.step; }
    double length() const { return steps_ * metre_.step; }

    Metre metre_;
    Manner manner_;
    double position_ = 0;
    double steps_ = 1;
    std::vector<Note> notes_;
};

}  // namespace

void Notation::defineChord(const Word& name, std::span<const Word> pitches) {
    std::vector<double> chord;
    for (const Word& pitch : pitches) chord.push_back(hertzOf(pitch));
    if (!chords_.emplace(name.text, chord).second) name.fail("is defined twice");
}

// Expanded at once: a phrase can then only use earlier ones, and never itself.
void Notation::definePhrase(const Word& name, std::span<const Word> music) {
    if (!phrases_.emplace(name.text, expand(music)).second) name.fail("is defined twice");
}

std::vector<Note> Notation::read(std::span<const Word> music, Metre metre, Manner manner) const {
    Stave stave(metre, manner);
    for (const Word& word : expand(music)) {
        if (word.text == "|") {
            stave.checkBarLine(word);
            continue;
        }
        auto [name, steps] = word.cut(':');
        // The length stays in force for the words that follow: in "C4:2 D4" both last 2 steps. It
        // must be set before the note is written, which uses it.
        if (word.contains(':')) stave.setSteps(steps.number(STEPS));
        if (name.takePrefix('~')) {
            stave.slurTo(name);
        } else {
            const double strength = takeStrength(name);
            stave.strike(pitchesOf(name), strength);
        }
        stave.advance();
    }
    return stave.notes();
}

std::vector<Word> Notation::expand(std::span<const Word> music) const {
    std::vector<Word> words;
    for (const Word& word : music) {
        const auto [call, times] = word.cut('*');
        // The count applies to the call with its arguments, and a fraction is rounded to the
        // nearest whole number.
        const long repeats = word.contains('*') ? std::lround(times.number(REPEATS)) : 1;
        for (long i = 0; i < repeats; ++i) append(words, expandCall(call));
    }
    return words;
}

std::vector<Word> Notation::expandCall(const Word& call) const {
    const auto [name, arguments] = call.cut('(');
    const auto phrase = phrases_.find(name.text);
    // Not a phrase, so the word is passed on unchanged for read() to take as a bar line, rest,
    // chord or pitch.
    if (phrase == phrases_.end()) return {call};
    if (!call.contains('(')) return phrase->second;
    if (!call.text.ends_with(')')) call.fail("lacks its ')'");
    std::vector<Word> words;
    // The phrase is played once for each argument: "riff(C,D)" gives it with C in place of '@',
    // then with D.
    for (const Word& argument : arguments.cut(')').first.split(',')) {
        append(words, fillIn(phrase->second, argument));
    }
    return words;
}

std::vector<double> Notation::pitchesOf(const Word& name) const {
    if (name.text == "-") return {};
    // A factor of 1 rather than a real pitch: Contour multiplies it by the instrument's own pitch
    // setting, which then is the pitch in hertz.
    if (name.text == "x") return {1};
    Word chord_name = name;
    const bool upstroke = chord_name.takePrefix('^');
    const auto chord = chords_.find(chord_name.text);
    // Uses the word with its '^', so that prefix is accepted only before a chord.
    if (chord == chords_.end()) return {hertzOf(name)};
    const auto& pitches = chord->second;
    // strike() strums in list order, so an upstroke is simply the chord reversed.
    return upstroke ? std::vector(pitches.rbegin(), pitches.rend()) : pitches;
}

}  // namespace synth
