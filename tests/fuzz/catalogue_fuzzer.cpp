/*
 * Feeds arbitrary bytes to the JSON decoder and the catalogue reader, then encodes what was
 * decoded and checks each entry's link. Results are dropped, since only a crash or hang matters.
 */
#include <cstdint>
#include <string>

#include "core/utils/json_utils.h"
#include "launcher/app/launcher/catalog_games/catalog_entry.h"
#include "platform/net/web_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(data, data + size);
    if (const auto read = core::JsonUtils::jsonDecode(text)) core::JsonUtils::jsonEncoding(*read);
    if (const auto entries = launcher::readCatalog(text)) {
        for (const auto& entry : *entries) platform::isWebAddress(entry.link);
    }
    return 0;
}
