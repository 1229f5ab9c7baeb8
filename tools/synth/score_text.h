#pragma once

#include <istream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace synth {

/// A mistake in a score, with the line that holds it.
class ScoreError : public std::runtime_error {
public:
    ScoreError(int line, const std::string& message) : std::runtime_error(message), line_(line) {}
    int line() const { return line_; }

private:
    int line_;
};

/// The values that a number may take, both ends included.
struct Range {
    double low;
    double high;
};

/// A piece of a score's text. It and all pieces cut from it know their line.
struct Word {
    std::string text;
    int line = 0;

    [[noreturn]] void fail(const std::string& complaint) const;
    double number(Range range) const;
    bool contains(char sign) const { return text.find(sign) != std::string::npos; }
    /// The text before and after the first `separator`; the second is empty when there is none.
    std::pair<Word, Word> cut(char separator) const;
    std::vector<Word> split(char separator) const;
    /// Removes `sign` from the start, and tells whether it was there.
    bool takePrefix(char sign);
};

/// The words of one line and of the indented lines below it; never empty.
using Statement = std::vector<Word>;

/// Drops comments, which start at a word that begins with '#'.
std::vector<Statement> readStatements(std::istream& text);

}  // namespace synth
