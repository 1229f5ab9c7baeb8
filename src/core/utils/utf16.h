#pragma once

#include <string>
#include <string_view>

// Texts are UTF-8. What counts in 16-bit code units converts here; anything malformed becomes
// U+FFFD.
namespace core {

std::u16string toUtf16(std::string_view text);
std::string toUtf8(std::u16string_view units);

}  // namespace core
