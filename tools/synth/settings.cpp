/*
 * Turns `name=value` words into numbers, curves and tables. The constructor files them by name in
 * `unread_`, and each getter takes its entry out, so whatever is left when `rejectUnread` runs is
 * a name that nobody asked for. It must therefore run after all the getters.
 */
#include "settings.h"

namespace synth {
namespace {

std::vector<double> readRow(const Word& row, const std::vector<Range>& columns) {
    const auto cells = row.split(':');
    if (cells.size() != columns.size()) {
        row.fail("should be " + std::to_string(columns.size()) + " numbers joined by ':'");
    }
    std::vector<double> numbers;
    for (std::size_t i = 0; i < cells.size(); ++i) numbers.push_back(cells[i].number(columns[i]));
    return numbers;
}

Curve readPoints(const Word& points, Range range) {
    std::optional<Curve> curve;
    for (const Word& point : points.split(',')) {
        // Times may not run backwards: after a point at 0.5 the next may lie from 0.5 to 120. The
        // first may start at 0.
        const auto row = readRow(point, {{curve ? curve->last().time : 0, SECONDS.high}, range});
        if (curve) {
            curve->add({row[0], row[1]});
        } else {
            // The value comes before the time here, the reverse of the written order.
            curve.emplace(row[1], row[0]);
        }
    }
    // Holds a curve by now, because text with a ':' in it splits into at least one piece.
    return curve.value();
}

}  // namespace

Settings::Settings(std::span<const Word> words) {
    for (const Word& word : words) {
        const auto [name, value] = word.cut('=');
        // Catches both "gain" and "gain=", since `cut` gives an empty value for either.
        if (value.text.empty()) word.fail("should be name=value");
        if (!unread_.emplace(name.text, value).second) name.fail("is set twice");
    }
}

double Settings::number(const std::string& name, double fallback, Range range) {
    const auto value = take(name);
    return value ? value->number(range) : fallback;
}

Curve Settings::curve(const std::string& name, double fallback, Range range) {
    const auto value = take(name);
    if (!value) return Curve(fallback);
    return value->contains(':') ? readPoints(*value, range) : Curve(value->number(range));
}

std::vector<std::vector<double>> Settings::table(const std::string& name,
                                                 const std::vector<Range>& columns) {
    std::vector<std::vector<double>> rows;
    // A missing setting becomes an empty word, which splits into no pieces and so gives no rows.
    for (const Word& row : take(name).value_or(Word{}).split(',')) {
        rows.push_back(readRow(row, columns));
    }
    return rows;
}

void Settings::rejectUnread() const {
    if (unread_.empty()) return;
    // The first leftover by name, not by place in the text.
    const auto& [name, value] = *unread_.begin();
    Word{name, value.line}.fail("is not a setting here");
}

std::optional<Word> Settings::take(const std::string& name) {
    // Removes the entry, so asking again for the same name gives the fallback.
    const auto entry = unread_.extract(name);
    return entry ? std::optional(entry.mapped()) : std::nullopt;
}

}  // namespace synth
