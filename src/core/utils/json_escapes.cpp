#include <array>
#include <cstdio>

#include "core/utils/json_utils.h"
#include "core/utils/string_utils.h"
#include "core/utils/utf16.h"

namespace core::JsonUtils {
namespace {

/// Character n is written as "%n". The per cent sign is there twice, and servers may rely on that.
constexpr std::string_view PERCENT_TABLE = "%\"\r\n[]{}()!?@#$%^&*-=/\\><,.;: ";
constexpr std::size_t CODE_DIGITS = 4;
constexpr std::uint32_t HEXADECIMAL = 16;

bool isRussianLetter(char16_t unit) {
    // Ё and ё lie outside the run from А to я, so each needs its own test.
    return (unit >= u'А' && unit <= u'я') || unit == u'Ё' || unit == u'ё';
}

std::u16string unicodeEscape(char16_t unit) {
    // Room for six characters and the closing zero that `snprintf` writes.
    std::array<char, sizeof "\\u0000"> escape{};
    std::snprintf(escape.data(), escape.size(), "\\u%04x", unit);
    return toUtf16(escape.data());
}

std::string escapeLetters(std::string_view text) {
    constexpr char16_t EN_DASH = u'–';
    std::u16string escaped;
    for (const char16_t unit : toUtf16(text)) {
        if (unit == u'-' || isRussianLetter(unit)) {
            escaped += unicodeEscape(unit == u'-' ? EN_DASH : unit);
        } else {
            escaped += unit;
        }
    }
    return toUtf8(escaped);
}

std::string unescapeLetters(std::string_view text) {
    const std::u16string units = toUtf16(text);
    std::u16string plain;
    for (std::u16string_view rest = units; !rest.empty();) {
        plain += rest.front();
        rest.remove_prefix(1);
        // A loop, since a decoded character can complete a further escape.
        while (plain.ends_with(u"\\u")) {
            // Fewer than four units may be left at the end of the text; `parseDigits` takes what
            // there is, and gives 0 for none.
            const std::u16string_view code = rest.substr(0, CODE_DIGITS);
            rest.remove_prefix(code.size());
            plain.pop_back();
            plain.back() = static_cast<char16_t>(parseDigits(toUtf8(code), HEXADECIMAL));
        }
    }
    return toUtf8(plain);
}

std::string percentEscape(std::size_t index) {
    return '%' + std::to_string(index);
}

std::string escapePunctuation(std::string text) {
    for (std::size_t i = 0; i < PERCENT_TABLE.size(); ++i) {
        // Entry 15 is the per cent sign again, so it also escapes the signs that entries 0 to 14
        // wrote: "!" becomes "%10" and then "%1510".
        text = StringUtils::replaceAll(text, PERCENT_TABLE.substr(i, 1), percentEscape(i));
    }
    return text;
}

/// From the last entry down, so that "%29" is not read as "%2" and a 9.
std::string unescapePunctuation(std::string text) {
    for (std::size_t i = PERCENT_TABLE.size(); i-- > 0 && text.find('%') != text.npos;) {
        text = StringUtils::replaceAll(text, percentEscape(i), PERCENT_TABLE.substr(i, 1));
    }
    return text;
}

}  // namespace

std::string convert(std::string text, bool coding) {
    if (coding) return escapePunctuation(escapeLetters(text));
    if (text.find("\\u") != text.npos) text = unescapeLetters(text);
    return unescapePunctuation(std::move(text));
}

}  // namespace core::JsonUtils
