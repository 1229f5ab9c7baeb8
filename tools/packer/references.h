#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace packer {

/// Follows the `href` and `url()` references of SVG files. librsvg skips a broken one in silence,
/// which would leave a piece out of a picture unnoticed.
class References {
public:
    /// References to other files are relative to `assets`.
    explicit References(std::filesystem::path assets) : assets_(std::move(assets)) {}

    /// Throws a SourceError unless everything that `source` refers to, however indirectly, exists.
    void check(const std::filesystem::path& source);

    /// The sources checked so far and every file that they draw on.
    std::vector<std::filesystem::path> files() const;

private:
    /// For each id of a file, the references within that element; under "", all of the file's.
    using Index = std::map<std::string, std::set<std::string>>;

    const Index& indexOf(const std::filesystem::path& file);
    const std::set<std::string>& resolve(const std::filesystem::path& source,
                                         const std::string& reference);

    std::filesystem::path assets_;
    std::map<std::filesystem::path, Index> indexes_;
};

}  // namespace packer
