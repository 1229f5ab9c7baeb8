/*
 * Opens libcurl at run time and hands out one shared table of its functions. The first call to
 * `get` does the loading, and later calls return the same table, or the same null if loading
 * failed.
 */
#include "platform/net/curl_library.h"

#include <dlfcn.h>

#include <optional>

namespace platform {
namespace {

constexpr const char* LIBRARY_FILE = "libcurl.so.4";

std::optional<CurlLibrary> load() {
    auto* const library = dlopen(LIBRARY_FILE, RTLD_LAZY | RTLD_LOCAL);
    const auto bind = [library]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        return function != nullptr;
    };
    CurlLibrary curl{};
    // The handle is tested first, since on Linux `dlsym` takes a null one as a search of what is
    // already loaded. The chain stops at the first missing function.
    const bool complete =
        library && bind(curl.global_init, "curl_global_init") &&
        bind(curl.easy_init, "curl_easy_init") && bind(curl.easy_setopt, "curl_easy_setopt") &&
        bind(curl.easy_getinfo, "curl_easy_getinfo") &&
        bind(curl.easy_strerror, "curl_easy_strerror") &&
        bind(curl.easy_cleanup, "curl_easy_cleanup") && bind(curl.multi_init, "curl_multi_init") &&
        bind(curl.multi_add_handle, "curl_multi_add_handle") &&
        bind(curl.multi_perform, "curl_multi_perform") &&
        bind(curl.multi_poll, "curl_multi_poll") && bind(curl.multi_wakeup, "curl_multi_wakeup") &&
        bind(curl.multi_info_read, "curl_multi_info_read") &&
        bind(curl.multi_remove_handle, "curl_multi_remove_handle") &&
        bind(curl.multi_cleanup, "curl_multi_cleanup");
    if (!complete || curl.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) return std::nullopt;
    // The library is never closed, as these pointers lead into it.
    return curl;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    // One thread initialises this while others wait, so several workers may ask at once.
    static const std::optional<CurlLibrary> curl = load();
    return curl ? &*curl : nullptr;
}

}  // namespace platform
