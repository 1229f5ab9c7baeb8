#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace core::StringUtils {

/// The whole part of `value`, padded with zeros to `digits` characters. A minus sign is one of
/// them.
std::string fixValue(double value, int digits);

/// The 16-bit character codes in decimal: "65|66" for "AB".
std::string encodeTextInInt(std::string_view text);
std::string decodeIntToText(std::string_view text);

/// Line breaks and most punctuation become "_".
std::string safeText(std::string text);

/// Views of the parts between the separators. The empty text is one empty part.
std::vector<std::string_view> split(std::string_view text, char separator);

/// One pass from left to right. `from` is not empty.
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

}  // namespace core::StringUtils
