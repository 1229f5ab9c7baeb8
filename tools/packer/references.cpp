/*
 * Checks that each reference reachable from an SVG file leads to an existing element. Each file is
 * parsed once into an index from an element's id to the references inside it, and the index is
 * kept. check starts with all references of the source and follows them from element to element,
 * across files. The kept indexes also serve as the list of files read, so files() grows as sources
 * are checked.
 */
#include "tools/packer/references.h"

#include <glib.h>

#include <regex>

#include "platform/handle.h"
#include "tools/common/text_file.h"

namespace packer {
namespace {

namespace fs = std::filesystem;
using tools::SourceError;

/// Gathers a file's ids, and the references within each, as the XML parser walks through it.
struct Indexer {
    // The entry "" exists from the start, so a file without references still yields an empty set.
    std::map<std::string, std::set<std::string>> index{{"", {}}};
    std::vector<std::string> openIds;  ///< "" for an element that has none

    void open(const gchar** names, const gchar** values) {
        openIds.emplace_back();
        for (std::size_t i = 0; names[i] != nullptr; ++i) {
            // The id is found before any attribute is scanned, because a reference may stand
            // before the id in the same tag.
            if (std::string_view(names[i]) == "id") openIds.back() = values[i];
        }
        // Records an id even if nothing inside it refers elsewhere; otherwise references to it
        // would seem broken.
        index.try_emplace(openIds.back());
        for (std::size_t i = 0; names[i] != nullptr; ++i) scan(names[i], values[i]);
    }

    void scan(std::string_view attribute, const std::string& value) {
        // Takes what follows "url(" up to a quote, bracket or space, so url('#glow') gives #glow.
        static const std::regex URL(R"(url\(\s*['"]?([^'")\s]+))");
        // Matching the ending accepts xlink:href as well as href.
        if (attribute.ends_with("href")) add(value);
        for (std::sregex_iterator url(value.begin(), value.end(), URL), end; url != end; ++url) {
            add(url->str(1));
        }
    }

    void add(const std::string& reference) {
        index[""].insert(reference);
        // A reference counts for each enclosing element too, since drawing a group also draws what
        // its children refer to.
        for (const std::string& id : openIds) index[id].insert(reference);
    }
};

void onOpen(GMarkupParseContext*, const gchar*, const gchar** names, const gchar** values,
            gpointer indexer, GError**) {
    static_cast<Indexer*>(indexer)->open(names, values);
}

void onClose(GMarkupParseContext*, const gchar*, gpointer indexer, GError**) {
    static_cast<Indexer*>(indexer)->openIds.pop_back();
}

Indexer parse(const fs::path& file) {
    static constexpr GMarkupParser CALLBACKS{onOpen, onClose, nullptr, nullptr, nullptr};
    const std::string text = tools::readText(file);
    Indexer indexer;
    const platform::Handle<GMarkupParseContext, g_markup_parse_context_free> parser(
        g_markup_parse_context_new(&CALLBACKS, GMarkupParseFlags{}, &indexer, nullptr));
    g_autoptr(GError) error = nullptr;
    if (!g_markup_parse_context_parse(parser.get(), text.data(), std::ssize(text), &error) ||
        !g_markup_parse_context_end_parse(parser.get(), &error)) {
        throw SourceError(file, error->message);
    }
    return indexer;
}

}  // namespace

void References::check(const fs::path& source) {
    std::set<std::string> pending = indexOf(source).at("");
    std::set<std::string> followed;
    while (!pending.empty()) {
        const std::string reference = pending.extract(pending.begin()).value();
        // A reference already followed is skipped, so elements that refer to each other in a
        // circle don't keep the loop going.
        if (!followed.insert(reference).second) continue;
        // Only the references within the target element are added, not those of the rest of its
        // file.
        const std::set<std::string>& further = resolve(source, reference);
        pending.insert(further.begin(), further.end());
    }
}

std::vector<fs::path> References::files() const {
    std::vector<fs::path> files;
    for (const auto& [file, index] : indexes_) files.push_back(file);
    return files;
}

const References::Index& References::indexOf(const fs::path& file) {
    // The map's entries don't move when others are added, so references handed out earlier stay
    // valid.
    if (!indexes_.contains(file)) indexes_.emplace(file, parse(file).index);
    return indexes_.at(file);
}

const std::set<std::string>& References::resolve(const fs::path& source,
                                                 const std::string& reference) {
    // For "shapes.svg#star" the file is shapes.svg in the assets folder and the id is star. A
    // reference without a # ends in the error below, even if its file exists.
    const std::size_t hash = reference.find('#');
    // librsvg looks a bare "#id" up in the source being drawn, even when a shared file says it.
    const fs::path file = hash == 0 ? source : assets_ / reference.substr(0, hash);
    if (hash != std::string::npos && fs::is_regular_file(file)) {
        const Index& index = indexOf(file);
        const auto target = index.find(reference.substr(hash + 1));
        if (target != index.end()) return target->second;
    }
    throw SourceError(source, "refers to " + reference + ", which does not exist");
}

}  // namespace packer
