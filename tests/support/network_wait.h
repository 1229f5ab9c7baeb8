#pragma once

#include "platform/net/network.h"
#include "platform/runtime.h"
#include "support/loopback_server.h"

namespace support {

/// Waits in real time, with the runtime's clock standing still, until every download has reported.
inline bool finishDownloads(platform::Runtime& runtime) {
    return eventually([&] {
        runtime.pollServices();
        return !runtime.network().isBusy();
    });
}

}  // namespace support
