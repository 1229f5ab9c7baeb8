#include "core/utils/text_encoder.h"

#include <algorithm>
#include <limits>
#include <map>
#include <span>
#include <utility>

#include "core/utils/utf16.h"

namespace core::TextEncoder {
namespace {

constexpr std::size_t HEADER_SIZE = 2;

/// Rebuilds a text from its indices. Every entry that the dictionary gains is one piece of the text
/// plus the unit after it, so knowing where the pieces start is enough.
class Unpacker {
public:
    Unpacker(int least, int greatest) : least_(least), singles_(greatest - least + 1) {}

    /// False for an index that the dictionary cannot have yet, or once the text is too long.
    bool append(int index) {
        if (index < 0 || index - singles_ >= std::ssize(starts_)) return false;
        starts_.push_back(units_.size());
        if (index < singles_) {
            units_ += static_cast<char16_t>(least_ + index);
        } else {
            // Unit by unit: the newest entry ends with the first unit of this very piece.
            const int entry = index - singles_;
            for (auto i = starts_[entry]; i <= starts_[entry + 1]; ++i) units_ += units_[i];
        }
        return units_.size() <= LONGEST_TEXT;
    }

    std::string text() const { return toUtf8(units_); }

private:
    int least_;
    int singles_;
    std::vector<std::size_t> starts_;
    std::u16string units_;
};

bool hasHeader(const std::vector<int>& list) {
    return list.size() > HEADER_SIZE && list[0] >= 0 && list[0] <= list[1] &&
           list[1] <= std::numeric_limits<char16_t>::max();
}

}  // namespace

std::vector<int> encode(std::string_view text) {
    const std::vector<int> codes = strToIndexes(text);
    if (codes.empty()) return {};
    const auto [least, greatest] = std::ranges::minmax(codes);
    std::vector<int> list{least, greatest};
    std::map<std::pair<int, int>, int> entries;  // by the index of the prefix and the last code
    int match = codes.front() - least;
    for (const int code : std::span(codes).subspan(1)) {
        const int nextIndex = greatest - least + 1 + static_cast<int>(entries.size());
        const auto [entry, isNew] = entries.try_emplace({match, code}, nextIndex);
        if (isNew) list.push_back(match);
        match = isNew ? code - least : entry->second;
    }
    list.push_back(match);
    return list;
}

std::optional<std::string> decode(std::vector<int>& list) {
    const std::vector<int> packed = std::exchange(list, {});
    if (packed.empty()) return "";
    if (!hasHeader(packed)) return std::nullopt;
    Unpacker unpacker(packed[0], packed[1]);
    for (const int index : std::span(packed).subspan(HEADER_SIZE)) {
        if (!unpacker.append(index)) return std::nullopt;
    }
    std::string text = unpacker.text();
    if (encode(text) != packed) return std::nullopt;
    return text;
}

std::vector<int> strToIndexes(std::string_view text) {
    const std::u16string units = toUtf16(text);
    return {units.begin(), units.end()};
}

std::string indexesToStr(const std::vector<int>& list) {
    return toUtf8(std::u16string(list.begin(), list.end()));
}

}  // namespace core::TextEncoder
