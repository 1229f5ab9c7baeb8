#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// An LZW coder over a text's 16-bit code units. The packed form is the least and the greatest code
/// of the text, then indices into a dictionary that starts with every code between those two.
namespace core::TextEncoder {

/// A short list can stand for an enormous text, so `decode` gives up beyond this many code units.
inline constexpr std::size_t LONGEST_TEXT = 1 << 24;

std::vector<int> encode(std::string_view text);
/// Empties `list`. Gives nothing for a list that `encode` cannot have made.
std::optional<std::string> decode(std::vector<int>& list);

std::vector<int> strToIndexes(std::string_view text);
std::string indexesToStr(const std::vector<int>& list);

}  // namespace core::TextEncoder
