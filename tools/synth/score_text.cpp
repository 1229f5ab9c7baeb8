/*
 * Cuts a score's text into statements of words and supplies the tools that take words apart. Each
 * word carries its line number, and pieces inherit it, so `fail` can point at the source however
 * deep the parsing has gone.
 */
#include "score_text.h"

#include <charconv>
#include <sstream>

namespace synth {

void Word::fail(const std::string& complaint) const {
    throw ScoreError(line, "'" + text + "' " + complaint);
}

double Word::number(Range range) const {
    double value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // The whole word has to be used up: "12x" stops early and fails, as does an empty word.
    if (error != std::errc() || stop != end) fail("is not a number");
    // Asks whether the value is inside rather than outside, so that "nan", which `from_chars`
    // accepts, is refused.
    if (value >= range.low && value <= range.high) return value;
    std::ostringstream complaint;
    complaint << "is not between " << range.low << " and " << range.high;
    fail(complaint.str());
}

std::pair<Word, Word> Word::cut(char separator) const {
    const auto place = text.find(separator);
    if (place == std::string::npos) return {*this, {"", line}};
    return {{text.substr(0, place), line}, {text.substr(place + 1), line}};
}

// Empty text gives no pieces. "a,,b" keeps its empty middle, but "a,b," gives just two.
std::vector<Word> Word::split(char separator) const {
    std::vector<Word> pieces;
    std::istringstream stream(text);
    for (std::string piece; std::getline(stream, piece, separator);) {
        pieces.push_back({piece, line});
    }
    return pieces;
}

bool Word::takePrefix(char sign) {
    if (!text.starts_with(sign)) return false;
    text.erase(0, 1);
    return true;
}

std::vector<Statement> readStatements(std::istream& text) {
    std::vector<Statement> statements;
    int number = 1;
    for (std::string line; std::getline(text, line); ++number) {
        std::istringstream words(line);
        // An indented line joins the statement above, if there is one.
        bool continues = line.find_first_of(" \t") == 0 && !statements.empty();
        for (std::string word; words >> word && !word.starts_with('#'); continues = true) {
            // Opened only once a word is found, so blank and comment lines leave no empty
            // statement.
            if (!continues) statements.emplace_back();
            statements.back().push_back({word, number});
        }
    }
    return statements;
}

}  // namespace synth
