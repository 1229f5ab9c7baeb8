/*
 * Answers the launcher's image request with the fuzzer's bytes, then asks the device for its batch
 * count.
 */
#include <cstdint>

#include "lone_module.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::LoneModule launcher("launcher", "LAUNCHER_SEND_IMAGE", "LAUNCHER_IMAGE", {data, size});
    launcher.device.batchCount();
    return 0;
}
