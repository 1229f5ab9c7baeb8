/*
 * Builds a `Score` by carrying out a text's statements in order. One `ScoreReader` holds the score
 * so far, the metre and the notation, and `read` sends each statement to its handler by keyword.
 * Order matters: a voice must be defined before it is played, and `play` turns music into timed
 * notes at once, using the metre of that moment. `finish` then hands the score over.
 */
#include "score.h"

namespace synth {
namespace {

/// A statement of the form: keyword, name, and one word or more.
struct Named {
    explicit Named(const Statement& statement) {
        // Guarantees that `rest` has at least one word, which `defineVoice` relies on for the
        // voice's kind.
        if (statement.size() < 3) statement[0].fail("needs a name and something after it");
        name = statement[1];
        // A view into the statement, which must outlive this object; handlers use it only during
        // their own call.
        rest = std::span{statement}.subspan(2);
    }

    Word name;
    std::span<const Word> rest;
};

class ScoreReader {
public:
    void read(const Statement& statement) {
        const std::string& keyword = statement[0].text;
        if (keyword == "voice") return defineVoice(Named(statement));
        if (keyword == "play") return play(Named(statement));
        if (keyword == "chord") return defineChord(Named(statement));
        if (keyword == "phrase") return definePhrase(Named(statement));
        if (keyword == "sound") return configure(statement, &ScoreReader::setOutput);
        if (keyword == "metre") return configure(statement, &ScoreReader::setMetre);
        if (keyword == "echo") return configure(statement, &ScoreReader::setEcho);
        if (keyword == "reverb") return configure(statement, &ScoreReader::setReverb);
        statement[0].fail("is not a statement");
    }

    Score finish() {
        // No single statement is at fault, so the error names the first line.
        if (!has_notes_) throw ScoreError(1, "the score plays nothing");
        // Moves the score out, so the reader is of no use afterwards.
        return std::move(score_);
    }

private:
    // Lets one setter read its settings, then rejects any name it did not ask for.
    void configure(const Statement& statement, void (ScoreReader::*apply)(Settings&)) {
        // Notes already added were timed with the old metre and checked against the old length.
        if (has_notes_) statement[0].fail("must come before the first 'play'");
        Settings settings(std::span{statement}.subspan(1));
        (this->*apply)(settings);
        settings.rejectUnread();
    }

    void setEcho(Settings& settings) { score_.echo = Echo(settings); }
    void setReverb(Settings& settings) { score_.reverb = Reverb(settings); }

    // The current values are the fallbacks, so a second `sound` changes only what it names. A
    // second `metre`, `echo` or `reverb` starts again from the defaults.
    void setOutput(Settings& settings) {
        score_.length = settings.number("length", score_.length, {0.01, SECONDS.high});
        score_.fade = settings.number("fade", score_.fade, SECONDS);
        score_.peak = settings.number("peak", score_.peak, DECIBELS);
        score_.quality = settings.number("quality", score_.quality, FRACTION);
    }

    void setMetre(Settings& settings) {
        constexpr double STEPS_PER_BEAT = 4, SECONDS_PER_MINUTE = 60;
        // A tempo of 120 gives 60 / 120 / 4 = 0.125 seconds a step, and 4 beats give a bar of 16
        // steps. Without a `metre` statement the step stays at a millisecond.
        metre_.step =
            SECONDS_PER_MINUTE / settings.number("tempo", 120, {20, 400}) / STEPS_PER_BEAT;
        metre_.bar = settings.number("beats", 4, {1, 16}) * STEPS_PER_BEAT;
    }

    void defineChord(const Named& chord) { notation_.defineChord(chord.name, chord.rest); }
    void definePhrase(const Named& phrase) { notation_.definePhrase(phrase.name, phrase.rest); }

    void defineVoice(const Named& voice) {
        Settings settings(voice.rest.subspan(1));
        // `try_emplace` builds nothing when the name exists, so the first voice stays intact.
        if (!score_.voices.try_emplace(voice.name.text, voice.rest[0], settings).second) {
            voice.name.fail("is defined twice");
        }
        // Has to follow the voice's construction, which is what takes the settings out.
        settings.rejectUnread();
    }

    void play(const Named& line) {
        const auto entry = score_.voices.find(line.name.text);
        if (entry == score_.voices.end()) line.name.fail("is not a voice");
        Voice& voice = entry->second;
        for (const Note& note : notation_.read(line.rest, metre_, voice.manner())) {
            // A note may end exactly at the score's length.
            if (note.start + note.duration > score_.length) line.name.fail("plays past the end");
            voice.add(note);
            // Set per note, so a `play` that yields no notes does not count as playing.
            has_notes_ = true;
        }
    }

    Score score_;
    Metre metre_;
    Notation notation_;
    bool has_notes_ = false;
};

}  // namespace

Score readScore(std::istream& text) {
    ScoreReader reader;
    for (const Statement& statement : readStatements(text)) reader.read(statement);
    return reader.finish();
}

}  // namespace synth
