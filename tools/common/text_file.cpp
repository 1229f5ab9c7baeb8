/*
 * Reads and writes whole files as bytes, and splits tables into rows that remember their place so
 * that later faults can name it.
 */
#include "tools/common/text_file.h"

#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace tools {
namespace {

std::vector<std::string> splitColumns(const std::string& line) {
    // Without a "#", find gives npos and the whole line is kept.
    std::istringstream words(line.substr(0, line.find('#')));
    return {std::istream_iterator<std::string>(words), {}};
}

}  // namespace

void Row::expectColumns(std::size_t count) const {
    if (columns.size() == count) return;
    throw SourceError(place, "expected " + std::to_string(count) + " columns, found " +
                                 std::to_string(columns.size()));
}

int Row::number(std::size_t column) const {
    const std::string& text = columns.at(column);
    const char* const end = text.data() + text.size();
    int value = -1;
    // "12x" stops short of the end and "-3" is negative, so both are refused. Empty text or a
    // number too large for an int leaves the value at -1, which is refused as well.
    if (std::from_chars(text.data(), end, value).ptr != end || value < 0) {
        throw SourceError(place, "'" + text + "' is not a whole number");
    }
    return value;
}

std::vector<Row> readRows(const std::filesystem::path& file) {
    std::istringstream lines(readText(file));
    std::vector<Row> rows;
    int number = 1;
    // Skipped lines are counted too, so that places match the file.
    for (std::string line; std::getline(lines, line); ++number) {
        Row row{file.string() + ":" + std::to_string(number), splitColumns(line)};
        if (!row.columns.empty()) rows.push_back(std::move(row));
    }
    return rows;
}

std::string readText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw SourceError(file, "no such file");
    return {std::istreambuf_iterator<char>(stream), {}};
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings a failed write to light while it can still be reported; the destructor
    // would swallow it.
    if (!(stream << text << std::flush)) throw SourceError(file, "cannot be written");
}

}  // namespace tools
