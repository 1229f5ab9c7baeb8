/*
 * Converts between UTF-8 and UTF-16, repairing malformed input first in both directions, because
 * the library's converters throw on it.
 */
#include "core/utils/utf16.h"

#include <utf8.h>

namespace core {
namespace {

constexpr char16_t REPLACEMENT = 0xFFFD;
constexpr char16_t SURROGATE_MASK = 0xFC00;

bool isLead(char16_t unit) {
    return (unit & SURROGATE_MASK) == 0xD800;
}

bool isTrail(char16_t unit) {
    return (unit & SURROGATE_MASK) == 0xDC00;
}

}  // namespace

std::u16string toUtf16(std::string_view text) {
    return utf8::utf8to16(utf8::replace_invalid(text));
}

std::string toUtf8(std::u16string_view units) {
    std::u16string paired(units);
    for (std::size_t i = 0; i < paired.size(); ++i) {
        // At the last unit, `paired[i + 1]` is the string's terminating zero, which is no trail,
        // so a lead at the end is replaced too.
        if (isLead(paired[i]) && isTrail(paired[i + 1])) {
            ++i;
        } else if (isLead(paired[i]) || isTrail(paired[i])) {
            paired[i] = REPLACEMENT;
        }
    }
    return utf8::utf16to8(paired);
}

}  // namespace core
