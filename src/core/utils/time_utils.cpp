/*
 * Reads the runtime's clock and the system clock, and writes a count of seconds as minutes and
 * seconds.
 */
#include "core/utils/time_utils.h"

#include <chrono>

#include "core/utils/numbers.h"
#include "platform/runtime.h"

namespace core::TimeUtils {

double getTime(const platform::Runtime& runtime) {
    return runtime.now();
}

std::string getTextTimeMinSec(int seconds) {
    const auto twoDigits = [](auto span) { return padWithZeros(std::to_string(span.count()), 2); };
    const std::chrono::seconds time(seconds);
    const auto minutes = std::chrono::floor<std::chrono::minutes>(time);
    // Minutes do not roll over into hours: 3600 gives "60:00".
    return twoDigits(minutes) + ':' + twoDigits(time - minutes);
}

int getGlobalHours() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return static_cast<int>(std::chrono::floor<std::chrono::hours>(sinceEpoch).count());
}

}  // namespace core::TimeUtils
