/*
 * Reads a manifest row by row into maps keyed by index or name, and then turns the indexed maps
 * into vectors. Each row is checked as it is added, against what came before it, so an atlas must
 * be listed above its regions. Gaps in the numbering can be seen only at the end, when the vectors
 * are built. The first fault throws a SourceError, so no partly read manifest is returned.
 */
#include "tools/packer/manifest.h"

#include <string_view>
#include <utility>

#include "tools/common/text_file.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using tools::Row;
using tools::SourceError;

/// Room for the repeated edge pixels of both neighbours.
constexpr long REGION_GAP = 2;
constexpr std::string_view AVATAR_PREFIX = "avatar:";

// Compares two spans on one axis and is true if fewer than REGION_GAP pixels lie between them. For
// a span from 0 of length 10, another that starts at 12 is far enough away, but one at 11 is too
// close.
bool tooClose(long startA, long lengthA, long startB, long lengthB) {
    return startA < startB + lengthB + REGION_GAP && startB < startA + lengthA + REGION_GAP;
}

// Regions clash only if they are too close on both axes; a sufficient gap on either one is enough.
bool tooClose(const Region& a, const Region& b) {
    return a.atlas == b.atlas && tooClose(a.x, a.source.size.width, b.x, b.source.size.width) &&
           tooClose(a.y, a.source.size.height, b.y, b.source.size.height);
}

bool fitsIn(const Region& region, Size atlas) {
    // Subtracting the position from the atlas's size, instead of adding it to the region's, keeps
    // a large position from overflowing an int.
    return region.source.size.width <= atlas.width - region.x &&
           region.source.size.height <= atlas.height - region.y;
}

Size sizeAt(const Row& row, std::size_t column) {
    const Size size{row.number(column), row.number(column + 1)};
    if (size.width == 0 || size.height == 0) throw SourceError(row.place, "the size is empty");
    return size;
}

template <typename Key, typename Value>
void addOnce(std::map<Key, Value>& entries, const Key& key, Value value, const Row& row) {
    // emplace leaves an existing entry as it was and reports false. The message uses the row's
    // first two columns, so callers check the column count beforehand.
    if (entries.emplace(key, std::move(value)).second) return;
    throw SourceError(row.place, row.columns[0] + " " + row.columns[1] + " is listed twice");
}

class Reader {
public:
    Reader(fs::path file, fs::path avatars)
        : file_(std::move(file)), avatars_(std::move(avatars)) {}

    Manifest read() {
        for (const Row& row : tools::readRows(file_)) add(row);
        // Rows of one kind may come in any order of index, because the maps sort them.
        return {byIndex(atlases_, "atlas"), byIndex(regions_, "region"), pictures_};
    }

private:
    void add(const Row& row) {
        const std::string& kind = row.columns[0];
        if (kind == "atlas") return addAtlas(row);
        if (kind == "region") return addRegion(row);
        if (kind == "picture") return addPicture(row);
        throw SourceError(row.place, "'" + kind + "' is not atlas, region or picture");
    }

    void addAtlas(const Row& row) {
        row.expectColumns(4);
        addOnce(atlases_, row.number(1), sizeAt(row, 2), row);
    }

    void addRegion(const Row& row) {
        row.expectColumns(8);
        // The columns are the kind, index, atlas, x, y, width, height and file.
        const Region region{row.number(2), row.number(3), row.number(4), sourceAt(row, 5)};
        checkInsideAtlas(region, row);
        // Has to come before the region is added, or it would be found too close to itself.
        checkClearOfOthers(region, row);
        addOnce(regions_, row.number(1), region, row);
    }

    void addPicture(const Row& row) {
        row.expectColumns(5);
        addOnce(pictures_, row.columns[1], sourceAt(row, 2), row);
    }

    /// Reads the three columns width, height and file.
    Source sourceAt(const Row& row, std::size_t column) const {
        return {fileNamed(row.columns[column + 2]), sizeAt(row, column)};
    }

    // A plain name is relative to the manifest's own folder, while "avatar:7" becomes avatar_7.svg
    // in the avatars folder.
    fs::path fileNamed(const std::string& name) const {
        if (!name.starts_with(AVATAR_PREFIX)) return file_.parent_path() / name;
        return avatars_ / ("avatar_" + name.substr(AVATAR_PREFIX.size()) + ".svg");
    }

    void checkInsideAtlas(const Region& region, const Row& row) const {
        const auto atlas = atlases_.find(region.atlas);
        if (atlas == atlases_.end()) {
            throw SourceError(row.place, row.columns.back() + " names no atlas listed above it");
        }
        if (!fitsIn(region, atlas->second)) {
            throw SourceError(row.place, row.columns.back() + " reaches outside its atlas");
        }
    }

    // Looks only at the regions listed earlier. As each new one passes through here, every pair is
    // compared once.
    void checkClearOfOthers(const Region& region, const Row& row) const {
        for (const auto& [index, other] : regions_) {
            if (!tooClose(region, other)) continue;
            throw SourceError(row.place, row.columns.back() + " is within " +
                                             std::to_string(REGION_GAP) + " px of region " +
                                             std::to_string(index));
        }
    }

    template <typename Value>
    std::vector<Value> byIndex(const std::map<int, Value>& entries, const std::string& kind) const {
        std::vector<Value> values;
        for (const auto& [index, value] : entries) {
            // The map runs in ascending order, so each index must equal the number of values
            // before it. With 0, 1 and 3, the 3 meets a count of 2, and 2 is reported missing.
            // cmp_not_equal compares by value, so a negative index can't pass for a large unsigned
            // one.
            if (std::cmp_not_equal(index, values.size())) {
                throw SourceError(file_,
                                  kind + " " + std::to_string(values.size()) + " is missing");
            }
            values.push_back(value);
        }
        return values;
    }

    fs::path file_;
    fs::path avatars_;
    std::map<int, Size> atlases_;
    std::map<int, Region> regions_;
    std::map<std::string, Source> pictures_;
};

}  // namespace

Manifest readManifest(const fs::path& file, const fs::path& avatars) {
    return Reader(file, avatars).read();
}

}  // namespace packer
