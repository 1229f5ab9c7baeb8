#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

namespace tools {

/// A fault in an asset source. The message starts with the place, as a compiler's does.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& place, const std::string& fault)
        : std::runtime_error(place + ": " + fault) {}
};

/// One line of a table whose columns are separated by blanks. Faults are SourceErrors.
struct Row {
    std::string place;  ///< "file:line"
    std::vector<std::string> columns;

    void expectColumns(std::size_t count) const;
    /// The column as a whole number, zero or more.
    int number(std::size_t column) const;
};

/// The rows of a table file, without blank lines and without comments, which run from a `#`.
std::vector<Row> readRows(const std::filesystem::path& file);

std::string readText(const std::filesystem::path& file);
void writeText(const std::filesystem::path& file, const std::string& text);

}  // namespace tools
