/*
 * Formats numbers and converts, cleans, splits and replaces text, keeping no state between calls.
 * The encoder and decoder meet in a list of UTF-16 codes, which the decoder takes apart with
 * `split`.
 */
#include "core/utils/string_utils.h"

#include <algorithm>
#include <cmath>

#include "core/utils/numbers.h"
#include "core/utils/utf16.h"

namespace core::StringUtils {
namespace {

constexpr char CODE_SEPARATOR = '|';
constexpr std::string_view UNSAFE = "%\"\r\n[]{}()!?@#$^&*-=/\\><,.;:";

}  // namespace

std::string fixValue(double value, int digits) {
    const std::string whole = std::to_string(toInt32(std::abs(value)));
    // The sign takes one of the places, so only the rest is padded: -7.9 with 4 digits gives
    // "-007".
    if (value < 0) return '-' + padWithZeros(whole, std::max(digits, 1) - 1);
    return padWithZeros(whole, digits);
}

std::string encodeTextInInt(std::string_view text) {
    std::string codes;
    for (const char16_t unit : toUtf16(text)) {
        if (!codes.empty()) codes += CODE_SEPARATOR;
        codes += std::to_string(unit);
    }
    return codes;
}

std::string decodeIntToText(std::string_view text) {
    std::u16string units;
    for (const std::string_view code : split(text, CODE_SEPARATOR)) {
        // Empty parts are skipped, so an empty text decodes to an empty text. The cast keeps the
        // low 16 bits: 65601 becomes 65, an "A".
        if (!code.empty()) units += static_cast<char16_t>(parseInt(code));
    }
    return toUtf8(units);
}

std::string safeText(std::string text) {
    const auto isUnsafe = [](char character) { return UNSAFE.find(character) != UNSAFE.npos; };
    std::ranges::replace_if(text, isUnsafe, '_');
    return text;
}

// The views point into the caller's characters, which must outlive them. A separator at the end
// yields a last empty part.
std::vector<std::string_view> split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
        parts.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    parts.push_back(text);
    return parts;
}

std::string replaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search resumes behind each match, so inserted text is not searched again: "aa" to "b"
    // turns "aaa" into "ba".
    for (auto found = text.find(from); found != text.npos; found = text.find(from)) {
        result.append(text.substr(0, found)).append(to);
        text.remove_prefix(found + from.size());
    }
    result.append(text);
    return result;
}

}  // namespace core::StringUtils
