#pragma once

#include <string_view>

namespace platform {

/// Whether `address` is an http or https address with a host and without control characters: the
/// only kind that is ever fetched or handed to a browser.
bool isWebAddress(std::string_view address);

}  // namespace platform
