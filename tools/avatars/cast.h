#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace avatars {

/// One drawing out of a parts file, and the colours to draw it in.
struct Choice {
    std::string drawing;  ///< an id in the parts file; empty for none
    std::string colour;   ///< the drawing's inherited fill
    std::string accent;   ///< its `currentColor`
};

/// One row of the cast: a choice out of each parts file, by the file's name without ".svg".
struct Character {
    std::string role;
    std::map<std::string, Choice> choices;
};

/// Reads cast.txt with the colours of palette.txt. Throws a SourceError for a malformed row, and
/// for two characters whose drawings are so alike that one would pass for the other recoloured.
std::vector<Character> readCast(const std::filesystem::path& folder);

}  // namespace avatars
