#include "score.h"

namespace synth {
namespace {

class ScoreReader {
public:
    void read(const Statement& statement) {
        const std::string& keyword = statement[0].text;
        if (keyword == "voice") return define_voice(statement);
        if (keyword == "play") return play(statement);
        if (keyword == "chord") return notation_.define_chord(name(statement), rest(statement));
        if (keyword == "phrase") return notation_.define_phrase(name(statement), rest(statement));
        Settings settings(std::span{statement}.subspan(1));
        configure(statement[0], settings);
        settings.reject_unread();
    }

    Score finish() {
        if (!has_notes_) throw ScoreError(1, "the score plays nothing");
        return std::move(score_);
    }

private:
    static const Word& name(const Statement& statement) {
        if (statement.size() < 3) statement[0].fail("needs a name and something after it");
        return statement[1];
    }

    static std::span<const Word> rest(const Statement& statement) {
        return std::span{statement}.subspan(std::min<std::size_t>(2, statement.size()));
    }

    void configure(const Word& keyword, Settings& settings) {
        if (keyword.text == "sound") {
            set_output(keyword, settings);
        } else if (keyword.text == "metre") {
            set_metre(settings);
        } else if (keyword.text == "echo") {
            score_.echo = Echo(settings);
        } else if (keyword.text == "reverb") {
            score_.reverb = Reverb(settings);
        } else {
            keyword.fail("is not a statement");
        }
    }

    void set_output(const Word& keyword, Settings& settings) {
        if (has_notes_) keyword.fail("must come before the first 'play'");
        score_.length = settings.number("length", score_.length, {0.01, kSeconds.high});
        score_.fade = settings.number("fade", score_.fade, kSeconds);
        score_.peak = settings.number("peak", score_.peak, kDecibels);
        score_.quality = settings.number("quality", score_.quality, kFraction);
    }

    void set_metre(Settings& settings) {
        constexpr double kStepsPerBeat = 4, kSecondsPerMinute = 60;
        metre_.step = kSecondsPerMinute / settings.number("tempo", 120, {20, 400}) / kStepsPerBeat;
        metre_.bar = settings.number("beats", 4, {1, 16}) * kStepsPerBeat;
    }

    void define_voice(const Statement& statement) {
        const Word& voice = name(statement);
        Settings settings(rest(statement).subspan(1));
        if (!score_.voices.try_emplace(voice.text, rest(statement)[0], settings).second) {
            voice.fail("is defined twice");
        }
        settings.reject_unread();
    }

    void play(const Statement& statement) {
        const auto entry = score_.voices.find(name(statement).text);
        if (entry == score_.voices.end()) name(statement).fail("is not a voice");
        Voice& voice = entry->second;
        for (const Note& note : notation_.read(rest(statement), metre_, voice.manner())) {
            if (note.start + note.duration > score_.length) {
                name(statement).fail("plays past the end of the sound");
            }
            voice.add(note);
            has_notes_ = true;
        }
    }

    Score score_;
    Metre metre_;
    Notation notation_;
    bool has_notes_ = false;
};

}  // namespace

Score read_score(std::istream& text) {
    ScoreReader reader;
    for (const Statement& statement : read_statements(text)) reader.read(statement);
    return reader.finish();
}

}  // namespace synth
