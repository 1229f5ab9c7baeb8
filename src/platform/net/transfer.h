#pragma once

#include <cstddef>
#include <optional>
#include <stop_token>
#include <string>

#include "platform/net/descriptor.h"

// The network operations that wait. They are for worker threads, and give up as soon as they are
// told to stop, even in the middle of a name look-up.

namespace platform {

/// The body of a successful GET of at most `maxBytes`, following redirects to http and https only.
std::optional<std::string> httpGet(const std::string& address, std::size_t maxBytes,
                                   const std::stop_token& stop);

/// A connected, non-blocking socket, or the reason why there is none.
struct Connection {
    Descriptor socket;
    std::string error = "The host did not answer in time";
    bool isForbidden = false;
};

Connection tcpConnect(const std::string& host, int port, const std::stop_token& stop);

}  // namespace platform
