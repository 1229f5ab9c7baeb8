/*
 * Judges an address by its scheme, in either letter case, and by the first character after it,
 * once control characters are ruled out throughout.
 */
#include "platform/net/web_address.h"

#include <algorithm>
#include <cctype>

namespace platform {
namespace {

bool startsWithScheme(std::string_view address, std::string_view scheme) {
    return std::ranges::equal(
        address.substr(0, scheme.size()), scheme,
        [](unsigned char given, char wanted) { return std::tolower(given) == wanted; });
}

bool startsWithHost(std::string_view rest) {
    // An empty rest fails too, since the search then gives `npos`, not 0.
    return rest.find_first_not_of("/\\?#: ") == 0;
}

}  // namespace

bool isWebAddress(std::string_view address) {
    if (std::ranges::any_of(address, [](unsigned char c) { return std::iscntrl(c); })) return false;
    for (const std::string_view scheme : {"http://", "https://"}) {
        if (startsWithScheme(address, scheme)) return startsWithHost(address.substr(scheme.size()));
    }
    return false;
}

}  // namespace platform
