/*
 * Turns the palette and cast tables into Characters. The palette comes first, because the colour
 * names in each cast row are looked up in it. Rows are then read in order, and each new character
 * is compared with those already accepted. The first fault found ends the reading with a
 * SourceError.
 */
#include "tools/avatars/cast.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "tools/common/text_file.h"

namespace avatars {
namespace {

using tools::Row;
using tools::SourceError;
using Palette = std::map<std::string, std::string>;

/// The columns after the role.
constexpr std::array COLUMNS{"backdrops", "faces",    "hair",   "hats",   "clothes",
                             "eyes",      "noses",    "mouths", "beards", "moustaches",
                             "marks",     "trinkets", "props"};
constexpr int FEWEST_DIFFERENT_DRAWINGS = 5;

Palette readPalette(const std::filesystem::path& file) {
    Palette palette;
    for (const Row& row : tools::readRows(file)) {
        row.expectColumns(2);
        // The "#" is added here because in a table file it would start a comment. A name given
        // twice keeps its last colour.
        palette[row.columns[0]] = "#" + row.columns[1];
    }
    return palette;
}

std::string colourNamed(const std::string& name, const Palette& palette, const Row& row) {
    if (name.empty()) return {};
    if (!palette.contains(name)) throw SourceError(row.place, "the palette has no " + name);
    return palette.at(name);
}

/// Reads "drawing:colour:accent", in which the colours may be left off and "-" is no drawing.
Choice readChoice(const std::string& text, const Palette& palette, const Row& row) {
    std::istringstream stream(text);
    std::array<std::string, 3> fields;
    // Once the text is used up, getline leaves the remaining fields empty, so "cap:red" gives
    // "cap", "red" and no accent.
    for (std::string& field : fields) std::getline(stream, field, ':');
    const auto& [drawing, colour, accent] = fields;
    return {drawing == "-" ? "" : drawing, colourNamed(colour, palette, row),
            colourNamed(accent, palette, row)};
}

Character readCharacter(const Row& row, const Palette& palette) {
    // The role and 13 choices make 14 columns, in the order of COLUMNS.
    row.expectColumns(1 + COLUMNS.size());
    Character character{row.columns[0], {}};
    for (std::size_t i = 0; i < COLUMNS.size(); ++i) {
        character.choices[COLUMNS[i]] = readChoice(row.columns[1 + i], palette, row);
    }
    return character;
}

bool lookAlike(const Character& a, const Character& b) {
    const auto differs = [&](const char* parts) {
        return a.choices.at(parts).drawing != b.choices.at(parts).drawing;
    };
    // Only drawings count, not colours. With 13 of them, two characters that share 9 differ in 4
    // and are alike; sharing 8 is allowed.
    return std::ranges::count_if(COLUMNS, differs) < FEWEST_DIFFERENT_DRAWINGS;
}

void checkUnlike(const Character& character, const std::vector<Character>& cast, const Row& row) {
    for (const Character& other : cast) {
        if (!lookAlike(character, other)) continue;
        throw SourceError(row.place, character.role + " looks too much like " + other.role);
    }
}

}  // namespace

std::vector<Character> readCast(const std::filesystem::path& folder) {
    const Palette palette = readPalette(folder / "palette.txt");
    std::vector<Character> cast;
    for (const Row& row : tools::readRows(folder / "cast.txt")) {
        Character character = readCharacter(row, palette);
        // Checked before it is added, or the character would be found to look like itself.
        checkUnlike(character, cast, row);
        cast.push_back(std::move(character));
    }
    return cast;
}

}  // namespace avatars
