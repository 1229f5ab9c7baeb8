#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/display/bitmap_data.h"
#include "platform/display/container.h"

namespace support {

/// A scene with one of everything that the two ways of drawing must agree on.
std::shared_ptr<platform::Container> makeTestCard();
inline constexpr platform::Size TEST_CARD_SIZE{600, 400};

/// What is wrong in a picture of the test card; empty when all is well.
std::vector<std::string> testCardFaults(const platform::BitmapData& picture);

}  // namespace support
